#include "contents/annotations/strokes/UVLine.h"

#include "support/UTestAnnotations.h"

namespace {

TEST(Line, FollowsADraggedEndAndStaysCentredOnItsOrigin) {
    const struct {
        bool skewed;
        TPointF target, reached;
    } cases[] = {
        {false, {60, 9.9f}, {60, 0}},
        {false, {60, 10}, {60, 10}},
        {false, {-95, 70}, {-100, 70}},
        {true, {60, 5}, {60, 5}},
    };
    TVGroup root;
    for (const auto& [skewed, target, reached] : cases) {
        TVLine& line = root.Add<TVLine>();
        if (skewed) Skew(line);
        const TMatrix before = line.Matrix();
        DragTo(HandleAt(line, {100, 0}), target);
        EXPECT_THAT(line.Matrix().Map(line.Point1), PointNear(before.Map({-100, 0})));
        EXPECT_THAT(line.Matrix().Map(line.Point2), PointNear(before.Map(reached)));
        EXPECT_THAT(line.Point1, PointNear(-line.Point2));
    }
}

TEST(Line, IsHitNearbyAndGrowsFromItsMiddle) {
    TVGroup root;
    TVLine& line = root.Add<TVLine>();
    EXPECT_EQ(TShot(line, 0.25f).Ink(), (TRectF{-25, -2, 25, 2}));

    Skew(line);
    EXPECT_TRUE(Hits(line, {50, 11}));
    EXPECT_FALSE(Hits(line, {50, 13}));
    EXPECT_EQ(line.Measures().Values(0)->Caption(), "300px");
}

}  // namespace
