#include "model/boxes/UVBoxContent.h"

#include "model/boxes/UVBoxScaleContent.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

struct TFrame : TTestBox {
    bool IsFilled() const override { return false; }
    void Resized() override { ++ResizeCount; }

    int ResizeCount = 0;
};

struct TPoster : TVBoxScaleContent {
    QString DefaultTitle() const override { return "Poster"; }
};

void Drag(TVBoxContent& box, TVBoxPoint point, TPointF byInItemSpace) {
    box.BoxHandle(point).MoveTo(box.CloneMatrix().Map(box.CloneBoxPoint(point) + byInItemSpace));
}

constexpr TVBasic kTurnedPose = {.TranslateX = 30, .TranslateY = -20, .Scale = 2, .RotationZ = 30};

}  // namespace

TEST(BoxContent, IsHitInsideOrOnlyAlongItsOutline) {
    TVGroup root;
    TTestBox& filled = AddBox(root);
    TFrame& frame = root.Add<TFrame>();
    const struct {
        float X;
        bool Filled, Frame;
    } cases[] = {{0, true, false}, {-100, true, true}, {95, true, true}, {100, false, true}, {110, false, false}};
    for (const auto& [x, hitsFilled, hitsFrame] : cases) {
        const TPointF point = {2 * x + 7, 0};
        const TMatrix view = {2, 0, 0, 2, 7, 0};
        EXPECT_EQ(filled.TestHit(point, view), hitsFilled) << x;
        EXPECT_EQ(frame.TestHit(point, view), hitsFrame) << x;
    }
}

TEST(BoxContent, IsCaughtByABandThatCrossesOrHoldsIt) {
    TVGroup root;
    TTestBox& box = AddBox(root);
    box.StoredBasic().RotationZ = 45;
    const std::pair<TRectF, bool> cases[] = {
        {{-500, -500, 500, 500}, true}, {{0, 0, 200, 200}, true}, {{-200, 0, 0, 0}, true},
        {{-10, -10, 10, 10}, false},    {{-10, 0, 10, 0}, false}, {{80, -100, 100, -80}, false},
    };
    for (const auto& [band, isCaught] : cases) {
        EXPECT_EQ(box.IntersectsWith(band, {}), isCaught) << testing::PrintToString(band);
    }
}

TEST(BoxContent, OfNoScaleOrSizeIsNeverHitAndNeverGetsAPoseThatIsNoNumber) {
    TVGroup root;
    for (const bool hasScale : {false, true}) {
        TFrame& frame = root.Add<TFrame>();
        frame.MaintainAspectRatio = true;
        for (TVBoxContent* box : std::array<TVBoxContent*, 2>{&frame, &root.Add<TPoster>()}) {
            hasScale ? box->SetSize({}) : void(box->StoredBasic().Scale = 0);
            EXPECT_FALSE(box->TestHit({}, {}));
            EXPECT_FALSE(box->IntersectsWith({-5, -5, 5, 5}, {}));
            box->Clone();
            box->BoxHandle(boxRightBottom).MoveTo({50, 50});
            EXPECT_TRUE(std::isfinite(box->Basic().Scale + box->Basic().TranslateX + box->Height()));
        }
    }
}

TEST(BoxResizeContent, TheDraggedSideFollowsAndTheOppositeOneStays) {
    const struct {
        TVBoxPoint Dragged, Fixed;
        TPointF By;
        bool KeepsRatio;
        TSizeF Size;
    } cases[] = {
        {boxRightBottom, boxLeftTop, {50, 30}, false, {250, 130}},
        {boxLeftTop, boxRightBottom, {-50, 30}, false, {250, 70}},
        {boxRightTop, boxLeftBottom, {100, 33}, true, {300, 150}},
        {boxMiddleTop, boxMiddleBottom, {77, -20}, false, {200, 120}},
        {boxMiddleLeft, boxMiddleRight, {500, 77}, false, {16, 100}},
        {boxMiddleBottom, boxMiddleTop, {0, 40}, true, {200, 100}},
    };
    TVGroup root;
    for (const auto& [dragged, fixed, by, keepsRatio, size] : cases) {
        SCOPED_TRACE(dragged);
        TFrame& box = root.Add<TFrame>();
        box.StoredBasic() = kTurnedPose;
        box.MaintainAspectRatio = keepsRatio;
        const TPointF anchor = box.BoxHandle(fixed).Position();
        box.Clone();

        Drag(box, dragged, by);

        EXPECT_THAT((TPointF{box.Width(), box.Height()}), PointNear({size.Width, size.Height}));
        EXPECT_THAT(box.BoxHandle(fixed).Position(), PointNear(anchor));
        EXPECT_EQ(box.ResizeCount, size == (TSizeF{200, 100}) ? 0 : 1);
    }
}

TEST(BoxScaleContent, TheDraggedSideFollowsAndTheOppositeOneStays) {
    const struct {
        TVBoxPoint Dragged, Fixed;
        TPointF By;
        float Scale;
    } cases[] = {
        {boxRightBottom, boxLeftTop, {100, -33}, 3},  {boxLeftTop, boxRightBottom, {-100, 0}, 3},
        {boxMiddleBottom, boxMiddleTop, {77, 50}, 3}, {boxMiddleRight, boxMiddleLeft, {-500, 0}, 0.1f},
        {boxLeftBottom, boxRightTop, {-5000, 0}, 10}, {boxRightBottom, boxLeftTop, {0, 0}, 2},
    };
    TVGroup root;
    TPoster& box = root.Add<TPoster>();
    box.StoredBasic() = kTurnedPose;
    box.Clone();
    for (const auto& [dragged, fixed, by, scale] : cases) {
        Drag(box, dragged, by);
        EXPECT_NEAR(box.Basic().Scale, scale, 1e-4) << dragged;
        EXPECT_THAT(box.BoxHandle(fixed).Position(), PointNear(box.CloneMatrix().Map(box.CloneBoxPoint(fixed))));
    }
}

TEST(BoxScaleContent, FitsByShrinkingOnly) {
    TVGroup root;
    TPoster& box = root.Add<TPoster>();
    const std::pair<TSizeF, float> cases[] = {{{1920, 1080}, 2.0f / 3}, {{100, 1440}, 0.5f}, {{640, 360}, 1}, {{}, 1}};
    for (const auto& [size, scale] : cases) {
        box.StoredBasic() = kTurnedPose;
        box.SetSize(size);
        box.ScaleTo(1280, 720);
        EXPECT_EQ(box.Basic(), (TVBasic{.Scale = scale, .RotationZ = kTurnedPose.RotationZ}));
    }
}
