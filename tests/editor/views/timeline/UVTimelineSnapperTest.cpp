#include "editor/views/timeline/UVTimelineSnapper.h"

#include "model/movie/UVMovie.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

struct TimelineSnapper : testing::Test {
    TVGroup& root = VMovie().Root();
    TVTimelineSnapper snapper;
};

TEST_F(TimelineSnapper, ReachesSevenPixelsInTimeAtEveryZoom) {
    AddBox(root, 10'000, 12'000).SetSelected(true);
    AddBox(root, 20'000, 25'000);
    // The moving end at 12000 nears the other's start at 20000.
    const struct {
        float pixelsPerMill;
        double delta, snapped;
    } cases[] = {{0.01f, 7'301, 8'000}, {0.01f, 7'300, 7'300}, {1, 7'993.5, 8'000}, {1, 7'993, 7'993}};
    for (const auto& [pixelsPerMill, delta, snapped] : cases) {
        snapper.Init(root, pixelsPerMill);
        snapper.CloneSelected(root);
        EXPECT_DOUBLE_EQ(snapper.Move(delta), snapped) << pixelsPerMill << " " << delta;
    }
}

TEST_F(TimelineSnapper, AimsAtTheStartThePlayheadTheItemsAndInAGroupItsEnd) {
    TVGroup& group = root.Add<TVGroup>();
    group.SetSpan(1'000, 9'000);
    AddBox(group, 1'000, 3'000);
    AddBox(group, 3'000, 5'000);
    group.Playhead = 6'000;
    snapper.Init(group, 0.1f);
    const struct {
        float time, snapped;
    } cases[] = {{40, 0}, {2'960, 3'000}, {5'060, 5'000}, {6'050, 6'000}, {7'950, 8'000}, {7'900, 7'900}};
    for (const auto& [time, snapped] : cases) EXPECT_EQ(snapper.MoveTo(time), snapped) << time;

    snapper.Init(root, 0.1f);
    EXPECT_EQ(snapper.MoveTo(7'950), 7'950);
}

}  // namespace
