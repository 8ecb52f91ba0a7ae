#include "foundation/canvas/UD2DUtils.h"

#include "support/UTestSupport.h"

TEST(CreateArcGeometry, RunsClockwiseFromThreeOClockUnlessItsAnglesMirror) {
    const struct {
        float start, end;
        TRectF bounds;
    } cases[] = {
        {0, 90, {100, 100, 150, 150}},     {0, 180, {50, 100, 150, 150}}, {0, 270, {50, 50, 150, 150}},
        {0, 359.999f, {50, 50, 150, 150}}, {0, 360, {50, 50, 150, 150}},  {90, 270, {100, 50, 150, 150}},
    };
    for (const auto& [start, end, bounds] : cases)
        EXPECT_THAT(CreateArcGeometry(start, end, {100, 100}, 50).Bounds(), RectNear(bounds, 0.05f)) << end;
    EXPECT_FALSE(CreateArcGeometry(0, 270, {100, 100}, 50).StrokeContains({135.4f, 64.6f}, {.Width = 4}));
    EXPECT_TRUE(CreateArcGeometry(0, 0, {100, 100}, 50).Widened({.Width = 4}).IsEmpty());
}

TEST(CreatePolygonGeometry, ClosesWhatAPolylineLeavesOpen) {
    const std::vector<TPointF> corners{{0, 0}, {10, 0}, {10, 10}};
    EXPECT_TRUE(CreatePolygonGeometry(corners).StrokeContains({5, 5}, {}));
    EXPECT_FALSE(CreatePolylineGeometry(corners).StrokeContains({5, 5}, {}));
    EXPECT_TRUE(CreatePolygonGeometry({}).IsEmpty());
}

TEST(CreateBitmapFromBits, CopiesBgraOrStartsTransparent) {
    uchar bits[] = {1, 2, 3, 255, 4, 5, 6, 255};
    const QImage bitmap = CreateBitmapFromBits(1, 2, bits);
    bits[4] = 0;
    EXPECT_EQ(bitmap.pixel(0, 1), qRgb(6, 5, 4));
    EXPECT_EQ(CreateBitmapFromBits(2, 2, nullptr).pixel(1, 1), 0u);
    EXPECT_TRUE(CreateBitmapFromBits(-1, 2, bits).isNull());
}

TEST(D2DUtils, ConvertsColoursAndFontSizes) {
    EXPECT_EQ(ColorToD2DColor(kNoColor).A, 0);
    EXPECT_EQ(D2DColorToColor({0.5f, 0.5f, 0.5f, 0}), 0x808080);
    EXPECT_EQ(D2DColorToColor(ColorToD2DColor(0x123456)), 0x123456);
    EXPECT_EQ(PointsToPixels(14), 19);
    EXPECT_EQ(PixelsToPoints(16), 12);
}
