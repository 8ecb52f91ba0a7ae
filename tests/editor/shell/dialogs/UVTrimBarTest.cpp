#include "editor/shell/dialogs/media/UVTrimBar.h"

#include "support/widgets/UTestWindow.h"

namespace {

using TrimBar = TWindowTest;

TEST(TrimBarTimeText, ShowsTheLargestUnitsThatThereAre) {
    const struct {
        int ms;
        const char* text;
    } cases[] = {{75'500, "01:15"}, {5'250, "05.250"}, {3'725'000, "01:02:05"}, {0, "00.000"}, {60'000, "01:00"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(TrimBarTimeText(ms), text) << ms;
}

TEST_F(TrimBar, KeepsEachValueBetweenItsNeighboursAndReportsOnlyRealChanges) {
    auto& bar = Add<TVTrimBar>();
    int changes = 0;
    bar.OnChange = CountInto(changes);

    bar.SetIntervalEnd(60);
    EXPECT_EQ(bar.Position(), 50);
    bar.SetIntervalStart(80);
    EXPECT_EQ(bar.IntervalStart(), 60);
    EXPECT_EQ(bar.Position(), 60);
    EXPECT_EQ(changes, 1);

    bar.SetPosition(200);
    bar.SetPosition(-5);
    EXPECT_EQ(bar.Position(), 60);
    EXPECT_EQ(changes, 1);

    bar.SetIntervalStart(-10);
    bar.SetIntervalEnd(500);
    EXPECT_EQ(bar.IntervalStart(), 0);
    EXPECT_EQ(bar.IntervalEnd(), 100);
    bar.SetPosition(30);
    EXPECT_EQ(changes, 2);
}

TEST_F(TrimBar, HandlesMoveTheIntervalAndTheInnerPartMovesThePosition) {
    auto& bar = Add<TVTrimBar>({0, 0});
    // 1 px a unit between the two handles of 18 px.
    bar.resize(136, 32);
    EXPECT_EQ(bar.LeftHandleRect(), QRect(0, 0, 18, 32));
    EXPECT_EQ(bar.RightHandleRect(), QRect(118, 0, 18, 32));
    EXPECT_EQ(bar.HitTest({9, 16}), TVTrimBar::THitTest::hitLeftHandle);
    EXPECT_EQ(bar.HitTest({60, 16}), TVTrimBar::THitTest::hitInner);

    Drag(bar, {9, 16}, {39, 16});
    EXPECT_EQ(bar.IntervalStart(), 30);
    EXPECT_EQ(bar.Position(), 30);
    Drag(bar, {127, 16}, {107, 16});
    EXPECT_EQ(bar.IntervalEnd(), 80);
    EXPECT_EQ(bar.Position(), 80);
    Click(bar, QPoint(88, 16));
    EXPECT_EQ(bar.Position(), 70);
    Click(bar, QPoint(50, 16));
    EXPECT_EQ(bar.Position(), 32);
    KeepShot("TrimBar", bar.grab().toImage());
}

}  // namespace
