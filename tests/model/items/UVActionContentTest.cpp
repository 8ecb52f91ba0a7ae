#include "model/items/UVActionContent.h"

#include "foundation/math/UUtilsTrigonometry.h"
#include "model/transitions/UVTransition.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;

namespace {

struct ActionContent : testing::Test {
    TVGroup Root;
    TTestBox& Box = AddBox(Root, 500, 5500);

    void GoTo(float localTime) { Root.Playhead = Box.A() + localTime; }
};

}  // namespace

TEST_F(ActionContent, PoseTravelsFromTargetToTarget) {
    Box.StoredBasic().TranslateX = 20;
    AddMove(Box, 1000, 2000, {100, 0});
    AddMove(Box, 3000, 4000, {300, 0});
    for (const auto& [time, x] : {std::pair{999, 20}, {1500, 60}, {2000, 100}, {3000, 100}, {3250, 150}, {4500, 300}}) {
        GoTo(time);
        EXPECT_FLOAT_EQ(Box.Basic().TranslateX, x) << time;
        EXPECT_THAT(Box.Matrix().Map({}), PointNear({static_cast<float>(x), 0})) << time;
    }
}

TEST_F(ActionContent, AnEditLandsInThePoseInEffectAndIsLostDuringAnAction) {
    const TVAction& action = AddMove(Box, 1000, 2000, {});
    for (const auto& [time, x] : {std::pair{0, 1}, {2000, 2}, {1500, 3}}) {
        GoTo(time);
        Box.Clone();
        Box.Move(x, 0);
    }
    EXPECT_EQ(Box.StoredBasic().TranslateX, 1);
    EXPECT_EQ(action.Data.TranslateX, 2);
    EXPECT_EQ(Box.Basic().TranslateX, 1.5f);
}

TEST_F(ActionContent, CancellingADragRestoresEveryPoseWhereverThePlayheadHasGone) {
    AddMove(Box, 1000, 2000, {100, 0});
    const TDocument before = Box.Save();
    GoTo(2500);
    Box.Clone();
    Box.Move(5, 5);
    Box.HandleBasic().MoveTo({7, 7});
    // The drag carries the item past the playhead, so the stored pose is now the one in effect.
    Box.ShiftTime(2000);

    Box.RestoreClone();

    EXPECT_EQ(Box.Save(), before);
}

TEST_F(ActionContent, RotationSnapsToEighthsOfATurn) {
    Box.StoredBasic().SetTranslation({30, 40});
    Box.Clone();
    for (const auto& [dragged, angle] : {std::pair{52, 45}, {56, 56}, {9, 0}, {352, 360}, {200, 200}}) {
        Box.HandleRotateZ().MoveTo(PointAtAngle({30, 40}, 100, dragged));
        EXPECT_NEAR(Box.Basic().RotationZ, angle, 1e-3) << dragged;
    }
}

TEST_F(ActionContent, RotationHandleKeepsItsDistanceAtAnyScale) {
    Box.StoredBasic() = {.Scale = 4, .RotationZ = 90};
    EXPECT_THAT(Box.HandleRotateZ().Position(), PointNear({0, 36}));
    Box.StoredBasic().Scale = 0;
    EXPECT_THAT(Box.HandleRotateZ().Position(), PointNear({0, 0}));
}

TEST_F(ActionContent, SplitSharesOutActionsAndTransitionsAndKeepsThePose) {
    Box.TransitionIn().Duration = 300;
    Box.TransitionOut().Duration = 400;
    AddMove(Box, 400, 800, {50, 0});
    AddMove(Box, 1000, 2000, {100, 0});
    Box.SetSelected(true);
    GoTo(1500);

    auto& second = dynamic_cast<TTestBox&>(Box.Split());

    const auto times = [](const TVMedia& item) {
        std::vector<float> values;
        item.GetTimelineSnapValues(values);
        return values;
    };
    EXPECT_THAT(times(Box), ElementsAre(500, 2000, 900, 1300, 800));
    EXPECT_THAT(times(second), ElementsAre(2000, 5500, 2000, 2500, 5100));
    EXPECT_EQ(second.StoredBasic().TranslateX, 50);
    EXPECT_TRUE(second.Selected());
    EXPECT_FALSE(Box.Selected());
}

TEST_F(ActionContent, EdgesLeaveRoomForTransitionsAndActions) {
    Box.TransitionIn().Duration = 300;
    Box.TransitionOut().Duration = 400;
    Box.Clone();
    EXPECT_EQ(Box.MoveA(9000), 4800);
    Box.RestoreClone();
    EXPECT_EQ(Box.MoveB(-9000), 1200);
    Box.RestoreClone();

    const TVAction& action = AddMove(Box, 1000, 2000, {});
    Box.Clone();
    EXPECT_EQ(Box.MoveB(-9000), 2900);
    EXPECT_EQ(Box.MoveA(9000), 1200);
    EXPECT_EQ(action.AbsoluteA(), 1500);
    EXPECT_EQ(Box.MoveA(-9000), 0);
    EXPECT_EQ(action.AbsoluteB(), 2500);
}
