#include "foundation/canvas/UD2DCanvas.h"
#include "platform/text/UFonts.h"
#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"

namespace {

using enum TTextFlag;

constexpr TRectF kBox{20, 10, 220, 90};

QImage Written(const std::function<void(TD2DCanvas&)>& write) {
    return Painted({300, 100}, [&](TDeviceContext& context) {
        TD2DCanvas canvas(context);
        canvas.SetFont(kBlack, 15, kDefaultFontFamily);
        write(canvas);
    });
}

QImage Written(const QString& text, TTextFlags format, TBrushStyle background = TBrushStyle::Clear) {
    return Written([&](TD2DCanvas& canvas) {
        canvas.SetBrush(kYellow, background);
        canvas.TextRect(kBox, text, format);
    });
}

TSizeF ExtentOf(const QString& text) {
    TD2DCanvas canvas;
    canvas.SetFontSize(15);
    return canvas.TextExtent(text);
}

TRectF InkOf(const QImage& image) {
    return TRectF::From(InkedPixels(image));
}

}  // namespace

TEST(CanvasText, AnAmpersandUnderlinesTheNextLetterUnlessDoubledOrSwitchedOff) {
    EXPECT_EQ(Written("Fish && Chips&", {}), Written("Fish & Chips", {NoPrefix}));
    EXPECT_EQ(Written("&Sa&ve", {}), Written("Sa&ve", {}));

    const QImage plain = Written("Save", {});
    const QImage below = Written("&Save", {}).copy(0, InkedPixels(plain).bottom() + 1, 300, 10);
    EXPECT_NEAR(InkOf(below).Left, kBox.Left, 1);
    EXPECT_NEAR(InkOf(below).Width(), ExtentOf("S").Width, 2);
}

TEST(CanvasText, TheBackgroundFollowsEachLineAndItsAlignment) {
    const QString text = QStringLiteral(u"Wide \U0001D400 ");
    const auto [width, height] = ExtentOf(text);
    const struct {
        TTextFlags format;
        TPointF corner;
    } cases[] = {{{}, {20, 10}},
                 {{Right, Bottom}, {220 - width, 10}},
                 {{Right, Bottom, SingleLine}, {220 - width, 90 - height}},
                 {{Center, Right, VerticalCenter, Bottom, SingleLine}, {120 - width / 2, 50 - height / 2}}};
    for (const auto& [format, corner] : cases)
        EXPECT_THAT(InkOf(Written(text, format, TBrushStyle::Solid)),
                    RectNear(TRectF::FromSize(corner, {width, height}), 1));

    const QImage lines = Written("A long first line\r\nshort", {Center}, TBrushStyle::Solid);
    const TRectF second = InkOf(lines.copy(0, 45, 300, 1));
    EXPECT_NEAR(second.Width(), ExtentOf("short").Width, 2);
    EXPECT_NEAR(second.CenterPoint().X, 120, 1);
}

TEST(CanvasText, SettingAFontTakesTheBackgroundAway) {
    const QImage bare = Written([](TD2DCanvas& canvas) { canvas.TextOut(10, 10, "Hi"); });
    EXPECT_GT(InkedArea(bare), 20);
    EXPECT_EQ(qAlpha(bare.pixel(11, 11)), 0);
    const QImage backed = Written([](TD2DCanvas& canvas) {
        canvas.SetBrush(kYellow);
        canvas.TextOut(10, 10, "Hi");
    });
    EXPECT_THAT(InkOf(backed), RectNear(TRectF::FromSize({10, 10}, ExtentOf("Hi")), 1));
}

TEST(CanvasText, ALongTextIsClippedWrappedOrElided) {
    const QString path = "/home/someone/Documents/My Movies/clip.mp4";
    EXPECT_LE(InkOf(Written(path, {})).Right, kBox.Right);
    EXPECT_GT(InkOf(Written(path, {NoClip})).Right, kBox.Right);
    EXPECT_LE(InkOf(Written(path, {NoClip, EndEllipsis})).Right, kBox.Right);
    EXPECT_GT(InkOf(Written(path, {WordBreak})).Height(), ExtentOf(path).Height);
    EXPECT_EQ(Written(path, {WordBreak, SingleLine}), Written(path, {}));

    const auto ending = [](const QImage& image) { return image.copy(160, 0, 60, 100); };
    EXPECT_LE(std::abs(InkedArea(ending(Written(path, {PathEllipsis, Right}))) -
                       InkedArea(ending(Written("clip.mp4", {Right})))),
              5);

    TD2DCanvas canvas;
    canvas.SetFontSize(15);
    EXPECT_LE(canvas.TextExtent(path, kBox, {EndEllipsis}).Width, kBox.Width());
    EXPECT_EQ(canvas.TextRect({50, 10, 20, 40}, path, {}), (TRectF{50, 10, 50, 40}));
    EXPECT_EQ(InkedPixels(Written([&](TD2DCanvas& clipped) {
                  clipped.SetBrush(kYellow);
                  clipped.TextRect(kBox, 0, 0, path);
              })),
              QRect(20, 10, 200, 80));
}
