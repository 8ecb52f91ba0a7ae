#include "platform/drawing/UDeviceContext.h"

#include <QTextLayout>

#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"

namespace {

constexpr TColorF kInk{0, 0, 0, 1};
constexpr QSize kSize(100, 60);

int AlphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

QGlyphRun GlyphsOf(const QString& text) {
    QFont font;
    font.setPixelSize(20);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns().first();
}

}  // namespace

TEST(DeviceContext, ShapesInAHalfOpaqueLayerShowNoDarkerOverlap) {
    const QImage image = Painted(kSize, [](TDeviceContext& context) {
        const TLayerScope outer(context, {.Opacity = 0.5f});
        context.FillRectangle({0, 0, 30, 30}, kInk);
        context.Fill(TEllipse{{30, 15}, 15, 15}, kInk);
        const TLayerScope inner(context, {.Opacity = 0.5f});
        context.FillRectangle({60, 0, 90, 30}, kInk);
    });
    EXPECT_EQ(AlphaAt(image, 5, 15), 128);
    EXPECT_EQ(AlphaAt(image, 25, 15), 128);
    EXPECT_EQ(AlphaAt(image, 70, 15), 64);
}

TEST(DeviceContext, AMaskIsSmoothStaysWhereItWasPushedAndLeavesItsBufferBlank) {
    const QImage image = Painted(kSize, [](TDeviceContext& context) {
        context.SetTransform(TMatrix::Translation(30, 30));
        context.PushLayer({.Opacity = 0.5f, .Mask = TEllipse{{}, 20, 20}});
        context.SetTransform({});
        context.FillRectangle({0, 0, 100, 60}, kInk);
        context.PopLayer();
        context.PushLayer({.Opacity = 0.5f});
        context.FillRectangle({0, 0, 1, 1}, kInk);
        context.FillRectangle({59, 59, 60, 60}, kInk);
    });
    EXPECT_NEAR(InkedArea(image), (std::numbers::pi * 20 * 20 + 2) / 2, 10);
    EXPECT_EQ(AlphaAt(image, 12, 12), 0);
    EXPECT_THAT(AlphaAt(image, 44, 43), testing::AllOf(testing::Gt(10), testing::Lt(118)));
    EXPECT_EQ(AlphaAt(image, 0, 0), 128) << "the end of the frame pops the open layer";
}

TEST(DeviceContext, ClipsNestAndHoldForEveryKindOfDrawing) {
    const QImage picture = SolidImage(kSize, Qt::black);
    const TTriangle triangle{{-100, -100}, {500, -100}, {-100, 500}};
    const std::function<void(TDeviceContext&)> drawings[] = {
        [](auto& context) { context.Clear(kInk); },
        [](auto& context) {
            context.Fill(TEllipse{{}, 300, 300}, kInk);
        },
        [&](auto& context) {
            context.FillMesh({&triangle, 1}, kInk);
        },
        [&](auto& context) {
            context.FillRectangle({0, 0, 90, 50}, TTiledImage{picture});
        },
        [&](auto& context) {
            context.DrawImage(picture, {0, 0, 70, 70});
        },
        [&](auto& context) { context.DrawPicture({picture}); },
    };
    for (const double ratio : {1.0, 2.0}) {
        for (const auto& draw : drawings) {
            const auto paint = [&](TDeviceContext& context) {
                const TClipScope outer(context, {10, 10, 50, 50});
                context.SetTransform(TMatrix::Translation(5, 0));
                const TClipScope inner(context, {15, 0, 80, 30});
                draw(context);
            };
            EXPECT_EQ(InkedPixels(Painted(kSize, paint, ratio)), QRect(QPoint(20, 10) * ratio, QSize(30, 20) * ratio));
        }
    }
}

TEST(DeviceContext, StrokesHaveFlatEndsAndMitredCornersAndNoneIsAHairline) {
    const auto stroked = [](const TShape& shape, float width) {
        return Painted(kSize, [&](TDeviceContext& context) { context.Stroke(shape, kInk, {.Width = width}); });
    };
    EXPECT_EQ(InkedPixels(stroked(TShape().MoveTo({10, 10}).LineTo({50, 10}), 4)), QRect(10, 8, 40, 4));
    EXPECT_NEAR(InkedArea(stroked(TRectF{10, 10, 30, 30}, 4)), 24 * 24 - 16 * 16, 0.5);
    EXPECT_EQ(InkedArea(stroked(TRectF{10, 10, 30, 30}, 0)), 0);
}

TEST(DeviceContext, DashesKeepTheirPhaseHoweverFarAwayTheLineStarts) {
    const auto dashed = [](float from, float to) {
        return Painted(kSize, [=](TDeviceContext& context) {
            context.DrawLine({from, 11}, {to, 11}, kInk, {.Width = 2, .Dash = TDashStyle::Dash});
        });
    };
    const QImage near = dashed(-8, 104);
    EXPECT_EQ(AlphaAt(near, 4, 10), 255);
    EXPECT_EQ(AlphaAt(near, 5, 10), 0);
    EXPECT_EQ(AlphaAt(near, 7, 10), 255);
    EXPECT_LE(LargestDifference(dashed(-460'000, 1e9f), near), 1);
}

TEST(DeviceContext, AStraightDashedLineShowsTheSamePixelsAsItsStroke) {
    const struct {
        TPointF from, to;
        float width;
        TDashStyle dash;
    } cases[] = {
        // On whole pixels, as a timeline's dotted median is, and a half pixel off them.
        {{0.5f, 20.5f}, {100, 20.5f}, 1, TDashStyle::Dot},
        {{0.5f, 20}, {100, 20}, 1, TDashStyle::Dot},
        {{3, 11}, {97, 11}, 2, TDashStyle::Dash},
        {{50.5f, -5}, {50.5f, 70}, 1, TDashStyle::DashDotDot},
        {{-1e6f, 30.5f}, {1e6f, 30.5f}, 3, TDashStyle::DashDot},
        {{10.25f, 40.5f}, {90.75f, 40.5f}, 1.5f, TDashStyle::Dot},
    };
    // Each line is drawn again under a clip and a shift, and then once more as it was.
    const auto twice = [](const std::function<void(TDeviceContext&)>& draw) {
        return [draw](TDeviceContext& context) {
            draw(context);
            const TClipScope clip(context, {0, 0, 40, 60});
            context.SetTransform(TMatrix::Translation(0, 7));
            draw(context);
            context.SetTransform({});
            draw(context);
        };
    };
    for (const double ratio : {1.0, 2.0}) {
        for (const auto& [from, to, width, dash] : cases) {
            const TStroke stroke{.Width = width, .Dash = dash};
            const QImage drawn = Painted(
                kSize, twice([&](TDeviceContext& context) { context.DrawLine(from, to, kInk, stroke); }), ratio);
            const QImage stroked = Painted(kSize, twice([&](TDeviceContext& context) {
                                               context.Stroke(TShape().MoveTo(from).LineTo(to), kInk, stroke);
                                           }),
                                           ratio);
            EXPECT_GT(InkedArea(drawn), 0) << from.X << ' ' << from.Y << " at " << ratio;
            EXPECT_EQ(LargestDifference(drawn, stroked), 0) << from.X << ' ' << from.Y << " at " << ratio;
        }
    }
}

TEST(DeviceContext, HugeShapesAreRightWhereTheyShow) {
    const TEllipse huge{{50, 100'030}, 100'000, 100'000};
    EXPECT_NEAR(InkedArea(Painted(kSize, [&](auto& context) { context.Fill(huge, kInk); })), 100 * 30, 10);
    EXPECT_NEAR(InkedArea(Painted(kSize, [&](auto& context) { context.Stroke(huge, kInk, {.Width = 4}); })), 400, 5);

    const TRoundedRect bar{{-460'000, 10, 1e12f, 50}, 4, 4};
    EXPECT_NEAR(InkedArea(Painted(kSize, [&](auto& context) { context.Fill(bar, kInk); })), 4000, 1);
    EXPECT_NEAR(InkedArea(Painted(kSize, [&](auto& context) { context.Stroke(bar, kInk, {.Width = 2}); })), 400, 1);

    const TShape open = TShape().MoveTo({-1e6f, -1e6f}).LineTo({1e6f, -1e6f}).LineTo({1e6f, 1e6f});
    EXPECT_NEAR(InkedArea(Painted(kSize, [&](auto& context) { context.Fill(open, kInk); })), 6000 - 1800, 5);
}

TEST(DeviceContext, AbsurdNumbersNeitherHangNorCrashNorSpoilTheNextDrawing) {
    const QImage picture = SolidImage({8, 8}, Qt::red);
    const QGlyphRun glyphs = GlyphsOf("Hi");
    const auto drawWith = [&](TDeviceContext& context, float value) {
        const TRectF rect{-value, 5, value, 40};
        const TLayerScope layer(context, {.Opacity = value, .Mask = TEllipse{{}, value, value}});
        context.FillRectangle(rect, TLinearGradient{{-value, 0}, {value, 0}, kInk, kTransparent});
        context.Fill(TRoundedRect{rect, value, 3}, kInk);
        context.Stroke(TEllipse{{value, 0}, value, value}, kInk, {.Dash = TDashStyle::Dot});
        context.Stroke(TRectF{5, 5, 40, 40}, kInk, {.Width = value, .Dash = TDashStyle::Dot});
        context.DrawLine({0, 0}, {value, value}, kInk, {.Width = 3, .Cap = TLineCap::Round});
        context.FillMesh(std::array{TTriangle{{0, 0}, {value, 0}, {0, value}}}, kInk);
        context.DrawImage(picture, rect, {.Interpolation = TInterpolation::Cubic});
        context.DrawImage(picture, {0, 0, 50, 50}, {.Source = TRectF{0, 0, value, value}});
        context.DrawGlyphRun({0, -10}, glyphs, kInk);
        context.DrawGlyphRun({value, 0}, glyphs, kInk);
        const TClipScope clip(context, rect);
    };
    for (const float value : {0.0f, 1e-30f, 1e-4f, 3.0f, 1e5f, 1e9f, 3e38f, -1e20f, INFINITY, NAN}) {
        const QImage image = Painted(kSize, [&](TDeviceContext& context) {
            for (const TMatrix& matrix : {TMatrix{}, TMatrix::Rotation(30), TMatrix::Scale(value, value),
                                          TMatrix::Scale(value, 1) * TMatrix::Rotation(30)}) {
                context.SetTransform(matrix);
                drawWith(context, value);
                drawWith(context, 20);
            }
            context.SetTransform({});
            context.FillRectangle({0, 0, 100, 60}, ToColorF(kGreen));
        });
        EXPECT_EQ(LargestDifference(image, SolidImage(kSize, ToQColor(kGreen))), 0) << value;
    }
}

TEST(DeviceContext, AMeshShowsNoSeam) {
    const TTriangle square[] = {{{10, 10}, {50, 10}, {50, 50}}, {{10, 10}, {10, 50}, {50, 50}}};
    for (const bool antialias : {true, false}) {
        const QImage image = Painted(kSize, [&](TDeviceContext& context) {
            context.SetAntialias(antialias);
            context.FillMesh(square, kInk);
        });
        EXPECT_NEAR(InkedArea(image), 1600, 0.5) << antialias;
    }
}

TEST(DeviceContext, AGradientMixesColourAndAlphaApartAndFollowsTheTransform) {
    const QImage image = Painted(kSize, [](TDeviceContext& context) {
        context.SetTransform(TMatrix::Translation(20.5, 0));
        context.FillRectangle({-30, 0, 90, 60}, TLinearGradient{{0, 0}, {60, 0}, ToColorF(kRed), {0, 0, 1, 0}});
    });
    EXPECT_EQ(image.pixel(5, 5), qRgba(255, 0, 0, 255));
    EXPECT_THAT(ColorAt(image, 50, 5), ColorNear(MakeColor(128, 0, 128), 3));
    EXPECT_NEAR(AlphaAt(image, 50, 5), 128, 2);
}

TEST(DeviceContext, TheDrawnPictureIsOnlyWhatWasTouchedAndOutlivesTheNextFrame) {
    TDeviceContext context({400, 400}, 2);
    const auto frame = [&](const TRectF& rect) {
        context.BeginDraw();
        context.Clear(kTransparent);
        context.PushLayer({.Opacity = 0.5f});
        context.FillRectangle(rect, kInk);
        context.EndDraw();
        return context.DrawnPicture();
    };
    const TPicture first = frame({10, 20, 30, 50});
    const TPicture second = frame({100, 100, 110, 110});
    EXPECT_EQ(first.Pixels(), QRect(20, 40, 40, 60));
    EXPECT_EQ(first.Bounds(), (TRectF{10, 20, 30, 50}));
    EXPECT_EQ(InkedPixels(first.Image), first.Image.rect());
    EXPECT_EQ(second.Pixels(), QRect(200, 200, 20, 20));
    EXPECT_EQ(InkedPixels(context.Target()), second.Pixels());
    EXPECT_TRUE(frame({}).Image.isNull());
}

TEST(DeviceContext, AFrameThatNeverEndedDoesNotReachTheNextTarget) {
    TDeviceContext context;
    QImage target = SolidImage({200, 200}, Qt::white);
    context.SetTarget(&target);
    context.BeginDraw();
    context.PushLayer({.Opacity = 0.5f});
    context.Fill(TEllipse{{}, 150, 150}, kInk);

    target = SolidImage({200, 200}, Qt::transparent);
    context.BeginDraw();
    context.FillRectangle({0, 0, 5, 5}, kInk);
    const QImage snapshot = context.Snapshot();
    context.FillRectangle({0, 0, 9, 9}, kInk);
    context.EndDraw();
    EXPECT_EQ(InkedArea(snapshot), 25);
    EXPECT_EQ(InkedArea(target), 81);
}
