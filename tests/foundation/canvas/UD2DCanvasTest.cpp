#include "foundation/canvas/UD2DCanvas.h"

#include "foundation/canvas/UD2DUtils.h"
#include "platform/drawing/UImageEffects.h"
#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"

namespace {

constexpr TColor kSky = 0xE8A040;

void PaintShapes(TD2DCanvas& canvas) {
    canvas.SetBrush(kSky);
    canvas.SetPen(kMaroon, 4);
    const TShape body = TRoundedRect{{330, 20, 450, 80}, 16, 16};
    const TShape shapes[] = {TRectF{20, 20, 100, 100}, TRoundedRect{{120, 20, 200, 100}, 18, 18},
                             TEllipse{{260, 60}, 46, 34},
                             body.United(CreatePolygonGeometry({{350, 70}, {385, 70}, {340, 110}}))};
    for (const TShape& shape : shapes) {
        canvas.FillGeometry(shape);
        canvas.DrawGeometry(shape);
    }
    canvas.DrawGeometry(CreateArcGeometry(0, 290, {520, 60}, 40));
    float y = 130;
    using enum TPenStyle;
    for (const TPenStyle style : {Solid, Dash, Dot, DashDot, DashDotDot}) {
        canvas.SetPen(kBlack, 4, style);
        canvas.DrawHorizontalLine(20, 200, y += 14);
    }
}

void PaintGradients(TD2DCanvas& canvas) {
    canvas.SetGradientBrush(kRed, kYellow, 1, 1);
    canvas.SetGradientBrushPoints({220, 0}, {320, 0});
    canvas.FillGradientRectangle({220, 130, 320, 210});
    canvas.SetGradientBrushPoints({0, 130}, {0, 210});
    canvas.SetGradientBrushShades(kSky, 40, -40);
    canvas.FillGradientRoundedRectangle({{340, 130, 440, 210}, 10, 10});
    canvas.SetGradientBrush(kGreen, 1, 0);
    canvas.FillGradientEllipse({{520, 170}, 40, 40});
}

/// Paints through the canvas's offscreen context, as an item with effects does.
TPicture PaintOffscreen(TD2DCanvas& canvas, const std::function<void(TD2DCanvas&)>& paint) {
    TD2DCanvas offscreen(canvas.BitmapRenderTarget());
    offscreen.BeginDraw();
    offscreen.Clear(kTransparent);
    paint(offscreen);
    offscreen.EndDraw();
    return canvas.Bitmap();
}

void PaintEffects(TD2DCanvas& canvas) {
    const TPicture badge = PaintOffscreen(canvas, [](TD2DCanvas& offscreen) {
        const TLayerScope mask(offscreen.DeviceContext(), {.Mask = TEllipse{{60, 280}, 40, 40}});
        offscreen.SetBrush(kYellow);
        offscreen.FillRectangle({0, 230, 120, 330});
        offscreen.SetBrush(kRed);
        offscreen.FillRectangle({0, 270, 120, 290});
    });
    const TPicture variants[] = {DropShadow(badge, {0, 0, 0, 0.5f}, 3, {4, 4}), GaussianBlur(badge, 5),
                                 DirectionalBlur(badge, 8, TBlurAxis::Horizontal), AdjustSaturation(badge, 0),
                                 AffineTransform(badge, TMatrix::Rotation(30, {60, 280}), {0, 0, 600, 400})};
    float x = 0;
    for (const TPicture& picture : variants) {
        canvas.DeviceContext().DrawImage(picture.Image, picture.Bounds().Shifted(x, 0));
        x += 115;
    }
}

}  // namespace

TEST(Canvas, PaintsASheetOfShapesGradientsAndEffects) {
    const auto paint = [](TDeviceContext& context) {
        TD2DCanvas canvas(context);
        canvas.Clear(ToColorF(kWhite));
        PaintShapes(canvas);
        PaintGradients(canvas);
        PaintEffects(canvas);
    };
    const QImage sheet = Painted({590, 350}, paint, 2);
    KeepShot("canvas-sheet", sheet);
    const struct {
        int x, y;
        TColor color;
    } probes[] = {{60, 60, kSky},       {18, 18, kMaroon}, {365, 80, kSky},      {270, 170, 0x0080FF},
                  {520, 170, 0x80C080}, {60, 280, kRed},   {405, 280, 0x363636}, {390, 130, AdjustLuma(kSky, 40)}};
    for (const auto& [x, y, color] : probes) EXPECT_THAT(ColorAt(sheet, 2 * x, 2 * y), ColorNear(color, 6)) << x;
}

TEST(Canvas, APenOfWidthZeroAndAClearBrushDrawNothingButMeshesAndGradientsIgnoreTheBrushStyle) {
    const auto inkOf = [](const std::function<void(TD2DCanvas&)>& draw) {
        return InkedArea(Painted({40, 40}, [&](TDeviceContext& context) {
            TD2DCanvas canvas(context);
            canvas.SetPen(kBlack, 0);
            canvas.SetBrush(kBlack, TBrushStyle::Clear, 0.5f);
            draw(canvas);
        }));
    };
    EXPECT_EQ(inkOf([](auto& canvas) { canvas.DrawEllipse({{20, 20}, 9, 9}); }), 0);
    EXPECT_EQ(inkOf([](auto& canvas) { canvas.DrawVerticalLine(5, 0, 30); }), 0);
    EXPECT_EQ(inkOf([](auto& canvas) { canvas.FillRectangle({0, 0, 10, 10}); }), 0);
    EXPECT_EQ(inkOf([](auto& canvas) { canvas.FillEllipse({{20, 20}, 9, 9}); }), 0);
    EXPECT_EQ(inkOf([](auto& canvas) { canvas.FillGradientRectangle({0, 0, 10, 10}); }), 100);
    EXPECT_NEAR(inkOf([](auto& canvas) { canvas.FillMesh(std::array{TTriangle{{}, {20, 0}, {0, 20}}}); }), 100, 1);
}

TEST(Canvas, OffscreenPaintingNestsAndFollowsTheSizeOfTheTarget) {
    TD2DCanvas canvas;
    for (const int size : {30, 60}) {
        QImage target = SolidImage({size, size}, Qt::transparent);
        canvas.SetTarget(&target);
        canvas.BeginDraw();
        const TPicture group = PaintOffscreen(canvas, [](TD2DCanvas& outer) {
            outer.FillRectangle({0, 0, 5, 5});
            const TPicture child = PaintOffscreen(outer, [](auto& inner) { inner.FillRectangle({20, 20, 50, 50}); });
            outer.DeviceContext().DrawPicture(child);
        });
        canvas.DeviceContext().DrawPicture(group);
        canvas.EndDraw();
        EXPECT_EQ(InkedArea(target), size == 30 ? 25 + 100 : 25 + 900);
    }
}

TEST(CanvasFont, ConvertsBetweenPointsAndPixels) {
    TD2DFont font;
    font.SetSize(14);
    EXPECT_EQ(font.Height, -19);
    font.Height = -13;
    EXPECT_EQ(font.Size(), 10);
    font.Height = -20;
    EXPECT_EQ(font.PixelSize(), 20);
}
