#include "contents/annotations/strokes/UVArrow.h"

#include "support/UTestAnnotations.h"

namespace {

TEST(Arrow, EndsInTheChosenTail) {
    TVGroup root;
    TVArrow& arrow = root.Add<TVArrow>();
    for (const auto& [tail, left] :
         {std::pair{TVArrow::tailRound, -62.5f}, {TVArrow::tailSquare, -60}, {TVArrow::tailTriangle, -67.5f}}) {
        arrow.SetTail(tail);
        EXPECT_THAT(arrow.Geometry().Bounds(), RectNear({left, -27.5f, 30, 27.5f}));
    }

    Skew(arrow);
    EXPECT_TRUE(Hits(arrow, {-55, 6}));
    EXPECT_FALSE(Hits(arrow, {-10, 15}));
    arrow.SetTailScale(0.2f);
    EXPECT_FALSE(Hits(arrow, {-55, 6}));
}

TEST(Arrow, IsShapedByItsHandlesWithinLimits) {
    constexpr TPointF kThickness{-30, -7.5f}, kHead{30, 0}, kBarb{0, 27.5f};
    const struct {
        TPointF handle, target;
        TVArrowForm form;
    } cases[] = {
        {kThickness, {0, -20}, {.Height = 40}},  {kThickness, {0, 20}, {.Height = 8}},
        {kHead, {70, 9}, {.TipWidth = 70}},      {kHead, {-70, 0}, {.TipWidth = 10}},
        {kHead, {700, 0}, {.TipWidth = 150}},    {kBarb, {-30, 47.5f}, {.TipHeight = 50, .TipAngle = 36.87f}},
        {kBarb, {500, 100}, {.TipHeight = 200}}, {kBarb, {-4, -50}, {.TipHeight = 10, .TipAngle = 45}},
    };
    TVGroup root;
    for (const auto& [handle, target, form] : cases) {
        TVArrow& arrow = root.Add<TVArrow>();
        Skew(arrow);
        const TRectF before = arrow.Geometry().Bounds();
        DragTo(HandleAt(arrow, handle), target);
        EXPECT_NEAR(arrow.Form().Height, form.Height, 0.01);
        EXPECT_NEAR(arrow.Form().TipWidth, form.TipWidth, 0.01);
        EXPECT_THAT(arrow.Form().Barb(), PointNear(form.Barb(), 0.01f));
        EXPECT_NE(arrow.Geometry().Bounds(), before);
    }
}

TEST(Arrow, TurnsSoThatItsTailFollowsTheHandle) {
    TVGroup root;
    TVArrow& arrow = root.Add<TVArrow>();
    Skew(arrow);
    const TVHandle& tail = HandleAt(arrow, {-60, 0});
    for (int drag = 0; drag < 3; ++drag) {
        const TPointF target = arrow.Matrix().Map({-80, 60});
        DragTo(tail, {-80, 60});
        EXPECT_THAT(tail.Position(), PointNear(target, 0.01f));
        EXPECT_LE(arrow.Basic().RotationZ, 360);
    }
}

TEST(Arrow, SlidesForwardAsItFadesIn) {
    TVGroup root;
    TVArrow& arrow = root.Add<TVArrow>();
    arrow.StoredBasic().RotationZ = 90;
    const TShot shot(arrow, 0.5f);
    EXPECT_THAT(shot.Ink(), RectNear({-27.5f, -92.5f, 27.5f, 0}, 1));
    EXPECT_NEAR(shot.Alpha({0, -50}), 0.45 * 255, 2);
}

}  // namespace
