#include "model/actions/UVActionCollection.h"

#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

struct Actions : testing::Test {
    Actions() {
        Box.TransitionIn().Duration = 500;
        Box.TransitionOut().Duration = 500;
    }

    TVGroup Root;
    TTestBox& Box = AddBox(Root, 1000, 7000);
};

}  // namespace

TEST_F(Actions, ANewOneEndsAtThePlayheadAndChangesNothing) {
    Box.StoredBasic().TranslateX = 5;
    AddMove(Box, 2000, 3000, {100, 0});
    const struct {
        float Time;
        std::optional<float> Start;
        float X = 0;
        int Index = 0;
    } cases[] = {{300},
                 {500},
                 {600, 500, 5, 0},
                 {2000},
                 {2500},
                 {3000},
                 {5501},
                 {3250, 3000, 100, 1},
                 {4000, 3600, 100, 1},
                 {5500, 5100, 100, 1}};
    for (const auto& [time, start, x, index] : cases) {
        Root.Playhead = Box.A() + time;
        TVAction* action = Box.Actions().Add();
        ASSERT_EQ(action != nullptr, start.has_value()) << time;
        if (!action) continue;
        EXPECT_EQ(std::tuple(action->A, action->B, action->Data.TranslateX, action->Index()),
                  std::tuple(*start, time, x, index));
        Box.Actions().Delete(*action);
    }
}

TEST_F(Actions, EdgesStopAtNeighboursTransitionsAndEachOther) {
    TVAction& first = AddMove(Box, 1000, 2000, {});
    TVAction& second = AddMove(Box, 3000, 4000, {});
    Box.Actions().Select();
    const struct {
        int Handle;
        float To;
        std::array<float, 4> Edges;
    } cases[] = {
        {0, 1900, {900, 2000, 2900, 4000}},   {0, -9000, {500, 2000, 2000, 4000}}, {0, 9000, {1990, 2000, 3990, 4000}},
        {1, -9000, {1000, 1010, 3000, 3010}}, {1, 9000, {1000, 3000, 3000, 5500}},
    };
    for (const auto& [handle, to, edges] : cases) {
        Box.Clone();
        first.TimelineHandles().Values(handle)->MoveTo({to, 0});
        EXPECT_EQ((std::array{first.A, first.B, second.A, second.B}), edges) << handle << " to " << to;
        Box.RestoreClone();
    }
}

TEST_F(Actions, HandlesComeAndGoWithTheActions) {
    const int plainCount = Box.Handles().Items().Count();
    EXPECT_FALSE(Box.HandleBasic().Visible);

    TVAction& action = AddMove(Box, 1000, 2000, {100, 0});
    const TObserver<TVHandle> handle = &action.HandleData();
    action.SetSelected(true);
    handle->MoveTo({7, 8});
    EXPECT_EQ(action.Data.Translation(), (TPointF{7, 8}));
    EXPECT_EQ(handle->Position(), (TPointF{7, 8}));
    EXPECT_TRUE(Box.HandleBasic().Visible);

    Box.Actions().Clear();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(Box.HandleBasic().Visible);
    EXPECT_EQ(Box.Handles().Items().Count(), plainCount);
    EXPECT_TRUE(Root.Selection().Actions().empty());
}

TEST_F(Actions, AnUnknownEaseTakesTheDefaultAndAnAbsentOneIsRefused) {
    TDocument doc = {{"A", 600}, {"B", 900}, {"Ease", 22}, {"Basic", TVBasic().Save()}};
    Box.Actions().Open({doc});
    EXPECT_EQ(Box.Actions().Items().First()->Ease, tteaseOutQuad);

    doc.Remove("Ease");
    EXPECT_THROW(Box.Actions().Open({doc}), EDocumentError);
}
