#include "contents/annotations/strokes/UVSketch.h"

#include "contents/annotations/strokes/UStrokeGeometry.h"
#include "support/UTestAnnotations.h"

namespace {

/// To the right from `start`.
void AddStroke(TVSketch& sketch, TPointF start, int count, float step) {
    sketch.AddSegment();
    for (int i = 0; i < count; ++i) sketch.AddSegmentPoint(start + TPointF{step * i, 0});
}

TEST(Sketch, SwellsWithSpeedAndPressure) {
    TVGroup root;
    for (const float step : {2.0f, 20.0f}) {
        TVSketch& sketch = root.Add<TVSketch>();
        Skew(sketch);
        AddStroke(sketch, {}, 60, step);
        for (const float pressure : {0.35f, 1.0f}) {
            sketch.SetPressure(pressure);
            const float halfWidth = 0.2f + pressure * step;
            EXPECT_TRUE(Hits(sketch, {50 * step, halfWidth - 0.1f})) << step << ' ' << pressure;
            EXPECT_FALSE(Hits(sketch, {50 * step, halfWidth + 0.1f})) << step << ' ' << pressure;
        }
    }
}

TEST(Sketch, LeavesNoHoleWhereAStrokeCrossesItself) {
    std::vector<TPointF> figureOfEight;
    for (int i = -12; i < 40; ++i) figureOfEight.push_back({100 * std::sin(i / 8.0f), 60 * std::sin(i / 4.0f)});
    EXPECT_TRUE(BuildStrokeGeometry(figureOfEight, 1).FillContains({}));
}

TEST(Sketch, SkipsAStrokeOfOnePointUntilItGetsAnother) {
    TVGroup root;
    TVSketch& sketch = root.Add<TVSketch>();
    AddStroke(sketch, {}, 0, 0);
    AddStroke(sketch, {}, 1, 0);
    std::vector<TPointF> points;
    sketch.GetTransformedPoints(points, {});
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(sketch.Empty());
    EXPECT_TRUE(TShot(sketch).IsBlank());
    EXPECT_FALSE(sketch.TestHit({}, {}));
    EXPECT_FALSE(sketch.IntersectsWith({-50, -50, 50, 50}, {}));

    sketch.AddSegmentPoint({100, 0});
    EXPECT_FALSE(sketch.Empty());
    EXPECT_TRUE(sketch.TestHit({25, 0}, {}));
    sketch.Clear();
    EXPECT_TRUE(TShot(sketch).IsBlank());
}

TEST(Sketch, CentresItsOriginWithoutMovingItsInk) {
    TVGroup root;
    TVSketch& sketch = root.Add<TVSketch>();
    for (const TPointF point : {TPointF{0, 0}, {100, 0}, {100, 50}}) sketch.AddSegmentPoint(point);
    const TRectF ink = TShot(sketch).Ink();
    sketch.TranslateToCenter();
    EXPECT_THAT(sketch.Segments().front(), testing::ElementsAre(TPointF{-50, -25}, TPointF{50, -25}, TPointF{50, 25}));
    EXPECT_EQ(sketch.Basic().Translation(), (TPointF{50, 25}));
    EXPECT_EQ(TShot(sketch).Ink(), ink);
}

TEST(Sketch, DrawsOnPointByPoint) {
    TVGroup root;
    const auto sketchOf = [&](int first, int second) -> TVSketch& {
        TVSketch& sketch = root.Add<TVSketch>();
        AddStroke(sketch, {}, first, 40);
        AddStroke(sketch, {0, 100}, second, 40);
        return sketch;
    };
    TVSketch& whole = sketchOf(6, 4);
    EXPECT_EQ(TShot(whole, 0.5f).Image(), TShot(sketchOf(5, 0)).Image());
    EXPECT_EQ(TShot(whole, 0.8f).Image(), TShot(sketchOf(6, 2)).Image());
}

}  // namespace
