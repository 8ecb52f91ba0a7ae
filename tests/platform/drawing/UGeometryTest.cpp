#include "platform/drawing/UGeometry.h"

#include "support/UTestSupport.h"

TEST(Rect, RightAndBottomEdgesLieOutside) {
    constexpr TRectF rect{0, 0, 10, 10};
    constexpr TRectF neighbour{10, 0, 20, 10};

    EXPECT_TRUE(rect.Contains(0, 0));
    EXPECT_FALSE(rect.Contains(10, 5));
    EXPECT_FALSE(rect.Contains(5, 10));
    EXPECT_TRUE(rect.Contains(rect));
    EXPECT_FALSE(rect.IntersectsWith(neighbour));
    EXPECT_EQ(TRectF::Intersect(rect, neighbour), TRectF{});
    EXPECT_EQ(TRectF::Intersect(rect, {5, 5, 20, 20}), (TRectF{5, 5, 10, 10}));
}

TEST(Rect, InterpolationExtrapolates) {
    EXPECT_EQ((TRectF{0, 0, 10, 10}.Interpolate({2, 4, 20, 0}, 2)), (TRectF{4, 8, 30, -10}));
}

TEST(Matrix, AppliesTheLeftFactorFirstAndTurnsClockwise) {
    const TMatrix matrix = TMatrix::Scale(2, 3) * TMatrix::Rotation(90) * TMatrix::Translation(100, 0);

    EXPECT_EQ(matrix.Map({1, 1}), (TPointF{97, 2}));
    EXPECT_EQ(matrix.ToQt().map(QPointF(1, 1)), QPointF(97, 2));
    EXPECT_EQ(matrix.MapBounds({0, 0, 1, 1}), (TRectF{97, 0, 100, 2}));
    EXPECT_THAT(matrix.Inverted()->Map({97, 2}), PointNear({1, 1}));
    EXPECT_THAT(TMatrix::Rotation(45, {5, 7}).Map({5, 7}), PointNear({5, 7}));
}

TEST(Matrix, AFlatOrBrokenOneHasNoInverse) {
    EXPECT_FALSE(TMatrix::Scale(0, 1).Inverted());
    EXPECT_FALSE(TMatrix::Rotation(std::nan("")).Inverted());
}
