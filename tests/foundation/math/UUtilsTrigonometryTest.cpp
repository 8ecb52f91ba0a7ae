#include "foundation/math/UUtilsTrigonometry.h"

#include "support/UTestSupport.h"

TEST(NormalizeAngle, CorrectsOnceEachWay) {
    const struct { float in, out; } cases[] = {{-90, 270}, {360, 360}, {370, 10}, {-400, -40}, {800, 440}};
    for (const auto& [in, out] : cases) EXPECT_EQ(NormalizeAngle(in), out) << in;
}

TEST(PointAngle, GrowsClockwiseOnScreen) {
    EXPECT_EQ(PointAngle({}, {0, 10}), 90);
    EXPECT_EQ(PointAngle({}, {-10, 0}), 180);
    EXPECT_EQ(PointAngle({}, {0, -10}), 270);
    EXPECT_THAT(PointAtAngle({1, 1}, 10, 90), PointNear({1, 11}));
}

TEST(HitTests, CirclesIncludeTheirEdgesAndSegmentsDoNot) {
    EXPECT_TRUE(IsPointInCircle({}, 5, {3, 4}));
    EXPECT_TRUE(IsPointOnRing({}, 3, {3, 4}, 2));
    EXPECT_FALSE(IsPointOnRing({}, 8, {3, 4}, 2));

    const struct {
        TPointF point, end;
        float tolerance;
        bool isOn;
    } cases[] = {
        {{-2, 0}, {10, 0}, 2, false},   {{5, 2}, {10, 0}, 2, false},  {{11.9f, -1.9f}, {10, 0}, 2, true},
        {{5, 0.9f}, {10, 0}, -5, true}, {{5, 1}, {10, 0}, -5, false}, {{1, 1}, {}, 2, true},
        {{6, 5}, {10, 10}, 1, true},    {{7, 5}, {10, 10}, 1, false},
    };
    for (const auto& [point, end, tolerance, isOn] : cases) {
        EXPECT_EQ(IsPointOnSegment(point, {}, end, tolerance), isOn) << testing::PrintToString(point);
    }
}
