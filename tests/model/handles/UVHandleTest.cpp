#include "model/handles/UVHandle.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

struct Fittings : testing::Test {
    TVGroup Root;
    TTestBox& Box = AddBox(Root);
    const TMatrix View = TMatrix::Translation(200, 150);
};

bool IsBlank(const QImage& image, const QRect& area) {
    return image.copy(area) == Painted(area.size(), [](TD2DCanvas&) {});
}

}  // namespace

TEST_F(Fittings, HandleIsHitThreePixelsBeyondItsEdgeAtAnyScale) {
    Box.StoredBasic() = {.TranslateX = 10, .Scale = 3};
    const TVHandle& handle = Box.Handles().Add();
    EXPECT_TRUE(handle.TestHit({218, 150}, View));
    EXPECT_FALSE(handle.TestHit({218.1f, 150}, View));
}

TEST_F(Fittings, HandleColoursTellItsState) {
    const TVHandle& handle = Box.Handles().Add({.Shape = handleShapeSquare, .FillColor = kGreen});
    const struct {
        bool Selected, Hit, Hover;
        TColor Fill, Outline;
        int Radius;
    } cases[] = {
        {true, false, false, kGreen, kSelectionColor, 5},
        {true, true, false, kBlack, kSelectionColor, 7},
        {true, true, true, kYellow, kSelectionColor, 7},
        {false, false, false, kWhite, kRed, 5},
    };
    for (const auto& c : cases) {
        Box.SetSelected(c.Selected);
        const QImage image =
            Painted({400, 300}, [&](TD2DCanvas& canvas) { handle.PaintTo(canvas, View, c.Hit, c.Hover); });
        EXPECT_EQ(ColorAt(image, 200, 150), c.Fill);
        EXPECT_EQ(ColorAt(image, 200 + c.Radius, 150), c.Outline);
        EXPECT_EQ(ColorAt(image, 201 + c.Radius, 150), kWhite);
    }
}

TEST_F(Fittings, LinesStopShortOfVisibleHandles) {
    const TVHandle& target = Box.Handles().Add({.GetterPoint = [] { return TPointF{50, 0}; }});
    TVHandle& handle = Box.Handles().Add({.LineTo = &target, .LineWidth = 2});
    const auto drawnSpan = [&] {
        const QImage image = Painted({400, 300}, [&](TD2DCanvas& canvas) { handle.PaintLineTo(canvas, View); });
        std::vector<int> drawn;
        for (int x = 0; x < image.width(); ++x) {
            if (ColorAt(image, x, 150) == kRed) drawn.push_back(x);
        }
        return drawn.empty() ? std::pair(0, 0) : std::pair(drawn.front(), drawn.back() + 1);
    };

    EXPECT_EQ(drawnSpan(), std::pair(209, 241));
    handle.Visible = false;
    EXPECT_EQ(drawnSpan(), std::pair(200, 241));
    handle.LineMargin = -1;
    EXPECT_EQ(drawnSpan(), std::pair(200, 250));
}

TEST_F(Fittings, ControlStandsAboveAndRightOfItsAnchor) {
    const TVControl& control = Box.Controls().Add({.GetterPoint = [] { return TPointF{100, 100}; }});
    EXPECT_EQ(control.Rect({}), (TRectF{100, 72, 124, 96}));
    EXPECT_TRUE(control.TestHit({97, 69}, {}));
    EXPECT_FALSE(control.TestHit({127, 80}, {}));

    const QImage image = Painted({200, 200}, [&](TD2DCanvas& canvas) { control.PaintTo(canvas, {}, false, true); });
    EXPECT_EQ(ColorAt(image, 100, 72), AdjustLuma(kSelectionColor, -20));
}

TEST_F(Fittings, MeasureDropsItsCaptionAndThenItsLineForLackOfRoom) {
    TVMeasure& measure = Box.MeasureWidth();
    measure.LineVisible = true;
    const auto shows = [&](float width) {
        Box.SetWidth(width);
        const QImage image = Painted({400, 300}, [&](TD2DCanvas& canvas) { measure.PaintTo(canvas, View); });
        return std::pair(!IsBlank(image, {0, 91, 400, 2}), !IsBlank(image, {0, 0, 400, 90}));
    };

    EXPECT_EQ(shows(200), std::pair(true, true));
    EXPECT_EQ(shows(60), std::pair(true, false));
    EXPECT_EQ(shows(10), std::pair(true, false));
    measure.LineVisibleWhenNoCaption = false;
    EXPECT_EQ(shows(10), std::pair(false, false));
}

TEST_F(Fittings, FollowATurnedAndScaledItem) {
    Box.StoredBasic() = {.TranslateX = -30, .Scale = 1.5, .RotationZ = 20};
    AddMove(Box, 100, 200, {120, -110});
    Box.Color = kSilver;
    Box.SetSelected(true);
    Box.Handles().Add({.Shape = handleShapeTriangle, .GetterPoint = [] { return TPointF{-50, 0}; }});

    const QImage image = Painted({400, 300}, [&](TD2DCanvas& canvas) {
        Root.PaintChildrenTo(canvas, View);
        Box.Handles().PaintLinesTo(canvas, View);
        Box.Actions().PaintLinesTo(canvas, View);
        for (const TVHandle* handle : Box.Handles().Items()) handle->PaintTo(canvas, View, false, false);
        for (const TVMeasure* measure : Box.Measures().Items()) measure->PaintTo(canvas, View);
    });

    KeepShot("canvas-fittings", image);
    EXPECT_EQ(Box.MeasureWidth().Caption(), "300px");
    EXPECT_EQ(ColorAt(image, 311, 201), kWhite) << "the handle on the right edge";
    EXPECT_EQ(ColorAt(image, 308, 200), kWhite) << "its half inside the box";
    EXPECT_EQ(ColorAt(image, 331, 31), kBlack) << "a bracket around the action's target";
}
