#include "recorder/capture/URecCursors.h"

#include "UTestRecorder.h"
#include "media/recording/UCursorTrack.h"
#include "support/UTestDisplay.h"
#include "support/UTestSupport.h"
#include "support/UTestWindow.h"

namespace recorder {
namespace {

QPoint PlaceOf(const TCursorClick& click) {
    return {click.X, click.Y};
}

TEST(CursorSamplerOnDisplay, KeepsClicksInsideTheAreaOnePerTickAndNoneThatRepeatsTheLastSample) {
    const TTestWindow window({0, 0, 400, 300}, kWhite, Qt::BypassWindowManagerHint);
    XDoTool("mousemove 150 120");
    TRecCursors sampler;
    sampler.Rect = {100, 100, 200, 100};
    sampler.Filename = ScratchPath("track/desktop.cursors");
    sampler.Start();
    // The resting pointer is sampled first.
    AwaitCapture(sampler);

    sampler.PostClick(TPhysicalButton::Left, {150, 120});
    // The same button at the same place says nothing new.
    sampler.PostClick(TPhysicalButton::Left, {150, 120});
    sampler.PostClick(TPhysicalButton::Right, {50, 50});
    sampler.PostClick(TPhysicalButton::Right, {299, 199});
    // The right and bottom edges lie outside.
    sampler.PostClick(TPhysicalButton::Left, {300, 150});
    sampler.PostClick(TPhysicalButton::Left, {150, 200});
    ASSERT_TRUE(WaitUntil([&] { return sampler.ClickCount() == 2; }));
    // What is left of the queue, and the pointer's sample after it.
    AwaitCapture(sampler);
    // Clicks outside do not hold back the next one inside: the tick that takes the first of them, or the next, takes
    // that one too.
    sampler.PostClick(TPhysicalButton::Right, {20, 250});
    sampler.PostClick(TPhysicalButton::Left, {350, 120});
    sampler.PostClick(TPhysicalButton::Left, {160, 130});
    AwaitCapture(sampler);
    EXPECT_EQ(sampler.ClickCount(), 3);
    // The pointer's sample after it.
    AwaitCapture(sampler);
    sampler.Stop();
    sampler.PostClick(TPhysicalButton::Left, {170, 140});

    ASSERT_TRUE(sampler.Save());
    const TCursorTrack track = LoadCursorTrack(sampler.Filename);
    ASSERT_EQ(track.LeftClicks.size(), 2u);
    ASSERT_EQ(track.RightClicks.size(), 1u);
    EXPECT_EQ(PlaceOf(track.LeftClicks[0]), QPoint(50, 20));
    EXPECT_EQ(PlaceOf(track.RightClicks[0]), QPoint(199, 99));
    EXPECT_EQ(PlaceOf(track.LeftClicks[1]), QPoint(60, 30));
    // Each click has the clock of a tick of its own.
    EXPECT_GT(track.RightClicks[0].Time, track.LeftClicks[0].Time);
    ASSERT_FALSE(track.Samples.empty());
    EXPECT_EQ(QPoint(track.Samples[0].X, track.Samples[0].Y), QPoint(50, 20));
    // The pointer resting between the clicks gives a sample after each, and nothing more.
    EXPECT_EQ(track.Samples.size(), 6u);

    sampler.Reset();
    EXPECT_FALSE(sampler.Save());
}

}  // namespace
}  // namespace recorder
