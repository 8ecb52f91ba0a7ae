#include "editor/views/timeline/UVTimeline.h"

#include <QScreen>

#include "editor/views/timeline/UTimelineFixture.h"
#include "editor/views/timeline/UVTimelineConsts.h"
#include "editor/views/timeline/UVTimelineEnumerator.h"
#include "editor/views/timeline/UVTimelineVScroll.h"
#include "editor/views/timeline/painting/UVTimelineRuler.h"
#include "foundation/math/UUtilsMath.h"
#include "foundation/settings/UVConfig.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVSelection.h"
#include "support/UTestItems.h"

namespace {

class Timeline : public TTimelineTest {
protected:
    static float ScreenWidth() { return static_cast<float>(QGuiApplication::primaryScreen()->size().width()); }
};

TEST_F(Timeline, ZoomsOnAnEasedCurveFromFifteenSecondsToTwentyMinutesAcrossTheScreen) {
    const float w = ScreenWidth();
    const struct {
        int level;
        float pixelsPerMill;
    } cases[] = {{0, w / 15'000},
                 {100, w / 1'200'000},
                 {50, (w / 15'000 + w / 1'200'000) / 2},
                 {-5, w / 15'000},
                 {140, w / 1'200'000}};
    for (const auto& [level, pixelsPerMill] : cases) {
        timeline.SetZoomLevel(level);
        EXPECT_FLOAT_EQ(timeline.PixelsPerMill(), pixelsPerMill) << level;
        EXPECT_TRUE(InRangeInclusive(timeline.ZoomLevel(), 0, 100));
    }

    // The wheel never leaves the scale either.
    timeline.SetZoomLevel(50);
    for (int notch = 0; notch < 30; ++notch) Wheel(timeline, -120);
    EXPECT_EQ(timeline.ZoomLevel(), 100);
    Wheel(timeline, 120);
    EXPECT_EQ(timeline.ZoomLevel(), 95);
    for (int notch = 0; notch < 30; ++notch) Wheel(timeline, 120);
    EXPECT_EQ(timeline.ZoomLevel(), 0);
}

TEST_F(Timeline, ZoomKeepsAPlayheadInSightWhereItIsAndOtherwiseTheScroll) {
    AddBox(root, 0, 600'000);
    timeline.SetZoomLevel(20);
    timeline.HScrollbar.SetPosition(100'000);
    timeline.SetPlayhead(103'000);
    const int x = X(103'000);
    timeline.SetZoomLevel(40);
    EXPECT_NEAR(timeline.TimeToX(103'000), x, 0.5);

    timeline.SetPlayhead(0);
    const float position = timeline.WindowA();
    ASSERT_GT(position, 0);
    timeline.SetZoomLevel(10);
    EXPECT_EQ(timeline.WindowA(), position);
}

TEST_F(Timeline, ScrollsTwentySecondsPastTheLastItemAndClampsThePlayheadToThat) {
    timeline.grab();
    EXPECT_FLOAT_EQ(timeline.HScrollbar.Range, timeline.HScrollbar.Window + 20'000);
    AddBox(root, 0, 500'000);
    timeline.grab();
    EXPECT_FLOAT_EQ(timeline.HScrollbar.Range, 520'000);

    std::vector<int> announced;
    const TVSubscription listener([&](const TVSender& sender, TVMessage message) {
        if (message == messagePlayheadMoved) announced.push_back(sender.Number());
    });
    const struct {
        float set, playhead;
    } cases[] = {{-10, 0}, {1234.4f, 1234.4f}, {1234.4f, 1234.4f}, {900'000, 520'000}};
    for (const auto& [set, playhead] : cases) {
        timeline.SetPlayhead(set);
        EXPECT_EQ(timeline.Playhead(), playhead) << set;
    }
    EXPECT_EQ(announced, (std::vector<int>{1234, 520'000}));
}

TEST_F(Timeline, ScrollsItsRowsNoFurtherThanAMarginPastTheOutermostAndSnapsBackToTheMiddle) {
    const TTestBox& lowest = AddBox(root, 0, 1000, 400);
    const TTestBox& highest = AddBox(root, 0, 1000, -300);
    TVTimelineVScroll rows(timeline);
    rows.SetVOffset(1e6f);
    EXPECT_NEAR(lowest.TimelineRect(timeline.Matrix()).Bottom, timeline.WorkingArea().Bottom - 80, 1);
    rows.SetVOffset(-1e6f);
    EXPECT_NEAR(highest.TimelineRect(timeline.Matrix()).Top, timeline.WorkingArea().Top + 80, 1);

    const struct { float to, offset; } cases[] = {{19, 0}, {-19.5f, 0}, {20, 20}, {-25, -25}};
    for (const auto& [to, offset] : cases) {
        rows.SnapVOffset(to);
        EXPECT_EQ(rows.VOffset(), offset) << to;
    }
    // Each group keeps its own.
    TVGroup& group = root.Add<TVGroup>();
    group.SetSpan(0, 1000);
    timeline.SetGroup(&group);
    EXPECT_EQ(TVTimelineVScroll(timeline).VOffset(), 0);
    timeline.SetGroup(&root);
    EXPECT_EQ(TVTimelineVScroll(timeline).VOffset(), -25);
}

TEST_F(Timeline, HoversNoItemThroughItsScrollBar) {
    const TTestBox& box = AddBox(root, 0, 5000, 125);
    const TRectF block = box.TimelineRect(timeline.Matrix());
    const float barTop = timeline.ClientRect().Bottom - kTimelineScrollbarWidth;
    ASSERT_TRUE(block.Top < barTop - 2 && block.Bottom > barTop + 2)
        << block.Top << " " << block.Bottom << " " << barTop;
    Hover(timeline, QPoint(X(2500), static_cast<int>(barTop) - 2));
    EXPECT_NE(timeline.cursor().shape(), Qt::ArrowCursor);
    Hover(timeline, QPoint(X(2500), static_cast<int>(barTop) + 2));
    EXPECT_EQ(timeline.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Timeline, TakesTheItemsThatOverlapTheWindowNotThoseThatTouchIt) {
    AddBox(root, 0, 1000);
    TVMedia* across = &AddBox(root, 999, 1001);
    AddBox(root, 2000, 3000);
    TVMedia* over = &AddBox(root, 0, 5000);
    EXPECT_EQ(TVTimelineEnumHelper::Iterate(root, 1000, 2000), (std::vector{across, over}));
}

TEST_F(Timeline, DragsAnActionAlongItsItemNoFurtherThanItsNeighbours) {
    TTestBox& box = AddBox(root, 0, 10'000);
    AddMove(box, 1'000, 2'000, {10, 0});
    TVAction& moving = AddMove(box, 4'000, 5'000, {20, 0});
    timeline.SetZoomLevel(0);
    const TRectF block = box.TimelineRect(timeline.Matrix());
    const int y = static_cast<int>(block.Top + block.Height() * 5 / 8);
    const int step = static_cast<int>(1'000 * timeline.PixelsPerMill());

    Drag(timeline, QPoint(X(4'500), y), QPoint(X(4'500) - 5 * step, y));
    EXPECT_EQ(moving.A, 2'000);
    EXPECT_EQ(moving.B, 3'000);
    Drag(timeline, QPoint(X(2'500), y), QPoint(X(2'500) + 9 * step, y));
    EXPECT_EQ(moving.A, 9'000);
    EXPECT_EQ(moving.B, 10'000);
}

TEST_F(Timeline, ChoosesRulerTicksThatLeaveRoomForTheirLabels) {
    const struct {
        float pixelsPerMill;
        std::optional<int> step;
    } cases[] = {{0.1f, 1000}, {0.01f, 10'000}, {0.0016f, 60'000}, {80.0f / 1'800'000, std::nullopt}};
    for (const auto& [pixelsPerMill, step] : cases) EXPECT_EQ(RulerStep(pixelsPerMill), step) << pixelsPerMill;
}

TEST_F(Timeline, MeasuresTheSelectionFromItsFirstStartToItsLastEnd) {
    AddBox(root, 1000, 3000).SetSelected(true);
    AddBox(root, 5000, 6000).SetSelected(true);
    AddBox(root, 0, 9000);
    EXPECT_EQ(SelectionExtent(root.Selection()), (TVTimeSpan{1000, 6000}));
    root.UnselectAll();
    EXPECT_EQ(SelectionExtent(root.Selection()), std::nullopt);
}

TEST_F(Timeline, AppliesTheSavedSnapAndMeasureSettingsAtStart) {
    for (const bool on : {false, true}) {
        editor::VConfig().TimelineSnap = on;
        editor::VConfig().TimelineMeasure = on;
        TVTimeline other;
        EXPECT_EQ(other.Snapper().Enabled, on);
        EXPECT_EQ(other.Measure(), on);
    }
}

TEST_F(Timeline, ForgetsItsGroupAndWhatWasHoveredOrPressedWhenTheyAreDeleted) {
    TTestBox& box = AddBox(root, 0, 5000);
    timeline.SetZoomLevel(0);
    const QPoint onBox(X(2500), static_cast<int>(root.TimelineViewport().MedianY()) + 5);
    Hover(timeline, onBox);
    Press(timeline, onBox);
    Hover(timeline, onBox + QPoint(20, 0));
    ASSERT_TRUE(timeline.Dragging());
    root.Delete(box);
    Hover(timeline, onBox + QPoint(40, 0));
    EXPECT_FALSE(timeline.grab().isNull());
    Release(timeline, onBox + QPoint(40, 0));
    EXPECT_FALSE(timeline.Dragging());

    TVGroup& group = root.Add<TVGroup>();
    group.SetSpan(0, 1000);
    timeline.SetGroup(&group);
    root.Delete(group);
    EXPECT_EQ(timeline.Group(), nullptr);
    Click(timeline, onBox);
    EXPECT_FALSE(timeline.grab().isNull());
}

}  // namespace
