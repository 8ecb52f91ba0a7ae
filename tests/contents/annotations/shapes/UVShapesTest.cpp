#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVCircleSpotlight.h"
#include "contents/annotations/shapes/UVFocus.h"
#include "contents/annotations/shapes/UVProgressBar.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/shapes/UVStep.h"
#include "model/items/UVRenderingParams.h"
#include "model/transitions/UVTransition.h"
#include "support/UTestAnnotations.h"

namespace {

TEST(Shapes, AreHitInsideOnlyWhereAFillShows) {
    const struct {
        TVFillOutlineMode mode;
        float opacity;
        bool inside;
    } cases[] = {{foOutline, 1, false}, {foFill, 1, true}, {foFillAndOutline, 1, true}, {foFill, 0, false}};
    TVGroup root;
    const auto check = [&](auto& shape, float edge) {
        Skew(shape);
        for (const auto& [mode, opacity, inside] : cases) {
            shape.FillOutlineMode = mode;
            shape.Fill.Opacity = opacity;
            EXPECT_EQ(Hits(shape, {}), inside);
            EXPECT_EQ(TShot(shape).Alpha(shape.Basic().Translation()) > 0, inside);
            EXPECT_TRUE(Hits(shape, {edge - 9, 0}));
            EXPECT_FALSE(Hits(shape, {edge + 11, 0}));
        }
    };
    check(root.Add<TVCircle>(), 80);
    check(root.Add<TVRectangle>(), 100);
}

TEST(Circle, FollowsItsRadiusHandleDownToTen) {
    TVGroup root;
    TVCircle& circle = root.Add<TVCircle>();
    Skew(circle);
    DragTo(circle.HandleRadius(), {120, 50});
    EXPECT_NEAR(circle.Radius, 120, 0.01);
    EXPECT_EQ(circle.Measures().Values(0)->Caption(), "180px");
    DragTo(circle.HandleRadius(), {-120, 0});
    EXPECT_EQ(circle.Radius, 10);
}

TEST(Circle, GrowsItsDiscAndThenRunsItsOutlineClockwise) {
    TVGroup root;
    TVCircle& circle = root.Add<TVCircle>();
    EXPECT_THAT(TShot(circle, 0.25f).Ink(), RectNear({0, 0, 83, 83}, 1));
    circle.FillOutlineMode = foFillAndOutline;
    EXPECT_THAT(TShot(circle, 0.15f).Ink(), RectNear({-38.5f, -38.5f, 38.5f, 38.5f}, 1));
    EXPECT_THAT(TShot(circle, 0.35f).Ink(), RectNear({-77, -77, 77, 77}, 1));
    EXPECT_THAT(TShot(circle, 0.7f).Ink(), RectNear({-83, -77, 83, 83}, 1));
}

TEST(Rectangle, RunsItsOutlineClockwiseInsideTheBox) {
    TVGroup root;
    TVRectangle& rectangle = root.Add<TVRectangle>();
    EXPECT_THAT(TShot(rectangle, 0.25f).Ink(), RectNear({-97, -50, 47, -44}, 1));
    EXPECT_THAT(TShot(rectangle, 0.5f).Ink(), RectNear({-97, -50, 100, 47}, 1));
    EXPECT_EQ(TShot(rectangle).Ink(), rectangle.BoundsRect());
    rectangle.FillOutlineMode = foFillAndOutline;
    EXPECT_THAT(TShot(rectangle, 0.15f).Ink(), RectNear({-47, -22, 47, 22}, 1));
}

TEST(Focus, DarkensAWholeTargetOfAnySizeButForItsHole) {
    TVGroup root;
    for (TVVisualContent* focus :
         std::initializer_list<TVVisualContent*>{&root.Add<TVCircleFocus>(), &root.Add<TVRectangleFocus>()}) {
        Skew(*focus);
        const TMatrix view = TMatrix::Scale(0.5, 0.5) * TMatrix::Translation(3900, 100);
        const QImage image = Painted({4200, 200}, [&](TDeviceContext& context) {
            TD2DCanvas canvas(context);
            focus->PaintContentTo(canvas, view);
        });
        const auto alphaAt = [&](TPointF point) {
            return image.pixelColor((focus->Matrix() * view).Map(point).ToQt().toPoint()).alpha();
        };
        EXPECT_EQ(alphaAt({96, 0}), 0);
        EXPECT_NEAR(alphaAt({104, 0}), 128, 1);
        EXPECT_NEAR(image.pixelColor(4199, 199).alpha(), 128, 1);
        EXPECT_EQ(focus->TransitionOut().Collection().StyleNames(), QStringList{"Default"});
    }
}

TEST(Focus, ARoundHoleClosesInAsTheDarknessComes) {
    TVGroup root;
    TVCircleFocus& focus = root.Add<TVCircleFocus>();
    const TShot shot(focus, 0.75f);
    EXPECT_EQ(shot.Alpha({195, 0}), 0);
    EXPECT_NEAR(shot.Alpha({205, 0}), 96, 1);
}

TEST(ProgressBar, FillsWithThePlayheadButIsHalfFullWhileEditing) {
    const struct {
        TVRenderingMode mode;
        float playhead, end, width;
    } cases[] = {
        {renderingPlay, 2250, 3000, 100}, {renderingExport, 9000, 3000, 400}, {renderingScrub, 1000, 3000, 0},
        {renderingEdit, 2250, 3000, 200}, {renderingEdit, 2000, 2000, 0},
    };
    TVGroup root;
    TVProgressBar& bar = root.Add<TVProgressBar>();
    bar.Background.Opacity = 0;
    for (const auto& [mode, playhead, end, width] : cases) {
        const TVRenderingScope rendering(mode);
        root.Playhead = playhead;
        bar.SetSpan(2000, end);
        EXPECT_EQ(TShot(bar).Ink().Width(), width) << mode << " at " << playhead;
    }
}

TEST(ProgressBar, GrowsFromTheNearerEdgeOfTheCanvas) {
    TVGroup root;
    TVProgressBar& bar = root.Add<TVProgressBar>();
    bar.SetHeight(40);
    EXPECT_EQ(TShot(bar, 0.25f).Ink(), (TRectF{-200, -20, 200, -10}));
    bar.StoredBasic().TranslateY = 100;
    EXPECT_EQ(TShot(bar, 0.25f).Ink(), (TRectF{-200, 110, 200, 120}));
}

TEST(Step, IsNumberedByTheVisibleStepsThatStartEarlier) {
    TVGroup root;
    root.Add<TVCircle>();
    TVStep& late = root.Add<TVStep>();
    late.SetSpan(500, 1500);
    TVStep& first = root.Add<TVStep>();
    TVStep& second = root.Add<TVStep>();
    const auto numbers = [&] { return std::vector{first.StepIndex(), second.StepIndex(), late.StepIndex()}; };
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 1, 3));
    EXPECT_NE(TShot(late).Image(), TShot(first).Image());
    first.SetVisible(false);
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 1, 2));
}

TEST(Spotlight, KeepsWhatLiesInItsCircleInPlaceAtAnyZoomAndGreysTheRest) {
    TVGroup root;
    Skew(root.Add<TVCircleSpotlight>());
    root.Playhead = 500;
    for (const double pixelRatio : {1, 2}) {
        const TMatrix view = TMatrix::Scale(0.5, 0.5) * TMatrix::Translation(80, 112.5);
        const auto paint = [&](TDeviceContext& context) {
            context.Clear(ToColorF(kRed));
            context.FillRectangle({130, 0, 200, 200}, ToColorF(kGreen));
            TD2DCanvas canvas(context);
            root.PaintChildrenTo(canvas, view);
        };
        const QImage image = Painted({200, 200}, paint, pixelRatio);
        // The circle has its centre at (100, 100) and a radius of 45.
        const auto colorAt = [&](int x) { return ColorAt(image, x * pixelRatio, 100 * pixelRatio); };
        EXPECT_EQ(colorAt(129), kRed);
        EXPECT_EQ(colorAt(130), kGreen);
        EXPECT_EQ(colorAt(142), kGreen);
        for (const int x : {52, 148}) EXPECT_EQ(RedOf(colorAt(x)), GreenOf(colorAt(x))) << x;
        EXPECT_NE(colorAt(52), colorAt(148));
    }
}

}  // namespace
