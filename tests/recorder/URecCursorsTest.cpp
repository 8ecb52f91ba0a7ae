#include "recorder/capture/URecCursors.h"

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
    ASSERT_TRUE(WaitUntil([&] { return sampler.Clock() > 100; }));

    sampler.PostClick(TPhysicalButton::Left, {150, 120});
    // The same button at the same place says nothing new.
    sampler.PostClick(TPhysicalButton::Left, {150, 120});
    sampler.PostClick(TPhysicalButton::Right, {50, 50});
    sampler.PostClick(TPhysicalButton::Right, {299, 199});
    // The right and bottom edges lie outside.
    sampler.PostClick(TPhysicalButton::Left, {300, 150});
    sampler.PostClick(TPhysicalButton::Left, {150, 200});
    const std::int64_t posted = sampler.Clock();
    ASSERT_TRUE(WaitUntil([&] { return sampler.Clock() > posted + 400; }));
    sampler.Stop();
    sampler.PostClick(TPhysicalButton::Left, {160, 130});

    ASSERT_TRUE(sampler.Save());
    const TCursorTrack track = LoadCursorTrack(sampler.Filename);
    ASSERT_EQ(track.LeftClicks.size(), 1u);
    ASSERT_EQ(track.RightClicks.size(), 1u);
    EXPECT_EQ(PlaceOf(track.LeftClicks[0]), QPoint(50, 20));
    EXPECT_EQ(PlaceOf(track.RightClicks[0]), QPoint(199, 99));
    // Each click has the clock of a tick of its own.
    EXPECT_GT(track.RightClicks[0].Time, track.LeftClicks[0].Time);
    ASSERT_FALSE(track.Samples.empty());
    EXPECT_EQ(QPoint(track.Samples[0].X, track.Samples[0].Y), QPoint(50, 20));
    // The pointer resting between the clicks gives a sample after each, and nothing more.
    EXPECT_EQ(track.Samples.size(), 4u);

    sampler.Reset();
    EXPECT_FALSE(sampler.Save());
}

}  // namespace
}  // namespace recorder
