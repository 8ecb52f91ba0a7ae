#include "editor/views/surface/UVSurfaceSnapper.h"

#include "model/movie/UVMovie.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

struct SurfaceSnapper : testing::Test {
    SurfaceSnapper() {
        VMovie().SetWidth(800);
        VMovie().SetHeight(600);
    }

    /// A box whose corners lie at x ± 100 and y ± 50.
    TTestBox& Box(TVGroup& group, TPointF place, bool selected) {
        TTestBox& box = AddBox(group);
        box.StoredBasic().SetTranslation(place);
        box.SetSelected(selected);
        return box;
    }

    TVGroup& root = VMovie().Root();
    TVSurfaceSnapper snapper;
};

TEST_F(SurfaceSnapper, ReachesFivePixelsOnScreenWhateverTheZoom) {
    // The moving box's right edge is 100 away from the fixed one's left edge at 330, and nothing else is near.
    Box(root, {17, 3}, true);
    Box(root, {430, 173}, false);
    const struct {
        float scale, dx, snapped;
    } cases[] = {{1, 209, 213},    {1, 208, 208},    {0.5f, 204, 213},
                 {0.5f, 203, 203}, {2, 210.6f, 213}, {2, 210.5f, 210.5f}};
    for (const auto& [scale, dx, snapped] : cases) {
        snapper.Init(root, scale);
        snapper.CloneSelected(root);
        EXPECT_FLOAT_EQ(snapper.Move({dx, 0}).X, snapped) << scale << " " << dx;
    }
}

TEST_F(SurfaceSnapper, AimsAtTheFrameOnlyInTheRootGroupAndAtLockedItemsButNeverWithThem) {
    snapper.Init(root, 1);
    EXPECT_EQ(snapper.MoveTo({398, 3}), TPointF(400, 0));
    EXPECT_EQ(snapper.MoveTo({-201, -297}), TPointF(-201, -300));

    TVGroup& group = root.Add<TVGroup>();
    group.SetSpan(0, 1000);
    Box(group, {0, 0}, false).SetLocked(true);
    TTestBox& held = Box(group, {17, 23}, true);
    held.SetLocked(true);
    snapper.Init(group, 1);
    EXPECT_EQ(snapper.MoveTo({398, 3}), TPointF(398, 0));
    EXPECT_EQ(snapper.MoveTo({102, 48}), TPointF(100, 50));
    // The points of a selected, locked item neither attract nor move.
    EXPECT_EQ(snapper.MoveTo({118, 27}), TPointF(118, 27));
    snapper.CloneSelected(group);
    EXPECT_EQ(snapper.Move({1, 1}), TPointF(1, 1));
}

TEST_F(SurfaceSnapper, LetsTheOtherPosesOfAnAnimatedItemAttractItsHandle) {
    TTestBox& box = Box(root, {17, 23}, true);
    AddMove(box, 0, 500, {117, 123});
    snapper.Init(root, 1);
    snapper.AddSelected(root, {17, 23});
    EXPECT_EQ(snapper.MoveTo({115, 121}), TPointF(117, 123));
    EXPECT_EQ(snapper.MoveTo({19, 25}), TPointF(19, 25));
}

}  // namespace
