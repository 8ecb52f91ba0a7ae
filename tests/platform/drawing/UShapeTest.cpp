#include "platform/drawing/UShape.h"

#include "support/UTestSupport.h"

TEST(Shape, ArcsTakeTheSideAndSizeAskedFor) {
    using enum TSweep;
    using enum TArcSize;
    const struct {
        TSweep sweep;
        TArcSize size;
        TSizeF radii;
        TRectF bounds;
    } cases[] = {
        {Clockwise, Small, {10, 10}, {0, 0, 10, 10}}, {CounterClockwise, Large, {10, 10}, {-10, -10, 10, 10}},
        {Clockwise, Large, {10, 10}, {0, 0, 20, 20}}, {Clockwise, Small, {1, 1}, {0, 0, 12.07f, 12.07f}},
        {Clockwise, Large, {0, 0}, {0, 0, 10, 10}},
    };
    for (const auto& [sweep, size, radii, bounds] : cases)
        EXPECT_THAT(TShape().MoveTo({10, 0}).ArcTo({0, 10}, radii, sweep, size).Bounds(), RectNear(bounds, 0.01f));
    EXPECT_TRUE(TShape().MoveTo({10, 0}).ArcTo({0, 10}, {10, 10}, Clockwise, Small).FillContains({6.5f, 6.5f}));
}

TEST(Shape, OverlapsAreHolesUnlessTheFillIsWinding) {
    TShape shape = TShape(TRectF{0, 0, 10, 10}).Add(TRectF{5, 0, 15, 10});
    EXPECT_FALSE(shape.FillContains({7, 5}));
    EXPECT_TRUE(shape.UseWindingFill().Transformed(TMatrix::Translation(100, 0)).FillContains({107, 5}));
}

TEST(Shape, AUnionHasOneSmoothOutline) {
    const TShape united = TShape(TEllipse{{0, 0}, 5, 5}).United(TRectF{0, -1, 20, 1});
    EXPECT_FALSE(united.StrokeContains({5, 0}, {}));
    EXPECT_TRUE(united.StrokeContains({20, 0}, {}));
    for (int degrees = 20; degrees < 340; ++degrees)
        EXPECT_TRUE(united.FillContains(TMatrix::Rotation(degrees).Map({4.99f, 0}))) << degrees;
    EXPECT_FALSE(united.Subtracted(TEllipse{{0, 0}, 2, 2}).FillContains({0, 0}));
}

TEST(Shape, AStrokeEndsAsItsCapSays) {
    const TShape line = TShape().MoveTo({0, 0}).LineTo({100, 0});
    EXPECT_THAT(line.Widened({.Width = 10}).Bounds(), RectNear({0, -5, 100, 5}));
    EXPECT_THAT(line.Widened({.Width = 10, .Cap = TLineCap::Round}).Bounds(), RectNear({-5, -5, 105, 5}));
    EXPECT_TRUE(line.StrokeContains({50, 4}, {.Width = 10}));
    EXPECT_FALSE(line.StrokeContains({50, 6}, {.Width = 10}));
    EXPECT_FALSE(line.StrokeContains({50, 0}, {.Width = 0}));
}

TEST(Shape, ARubberBandMeetsWhatItHoldsOrCrosses) {
    const TShape band = TRectF{0, 0, 10, 10};
    const auto line = [](TPointF from, TPointF to) { return TShape().MoveTo(from).LineTo(to); };
    EXPECT_TRUE(band.Intersects(line({-5, 5}, {15, 5})));
    EXPECT_TRUE(band.Intersects(line({2, 5}, {8, 5})));
    EXPECT_TRUE(band.Intersects(TEllipse{{5, 5}, 1, 1}));
    EXPECT_FALSE(band.Intersects(line({5, 20}, {20, 5})));
    EXPECT_FALSE(band.Intersects(TEllipse{{14, 14}, 5, 5}));
}
