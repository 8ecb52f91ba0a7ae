#include "media/output/UFFmpegSDLAudioPlayer.h"

#include <thread>

#include "media/output/USDLAudio.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundFile.h"

TEST(PreviewPlayer, PlaysAtItsVolumeAndCompletesOnceAfterItsLastProgress) {
    const TTestSoundFile device;
    const QString file = MakeSound("short.wav", {.Seconds = 0.5});
    TFFmpegSDLAudioPlayer player;
    std::vector<float> progress;
    int completions = 0;
    const auto completed = [&] {
        EXPECT_FALSE(player.Running());
        ++completions;
    };

    ASSERT_TRUE(player.Start(
        file, 0.5f, [&](float value) { progress.push_back(value); }, completed));
    EXPECT_FALSE(player.Start(MakeSound("other.wav"), 1));
    EXPECT_EQ(player.Filename(), file);
    ASSERT_TRUE(WaitUntil([&] { return completions > 0; }));
    FlushEvents();

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_NEAR(device.PeakPlayed(), 0.25, 0.01);
    EXPECT_EQ(player.Volume, 1);
}

TEST(PreviewPlayer, ReportsNothingAfterStopThoughTheEndWasOnItsWay) {
    const TTestSoundFile device;
    TFFmpegSDLAudioPlayer player;
    int events = 0;
    ASSERT_TRUE(player.Start(
        MakeSound("short.wav", {.Seconds = 0.1}), 1, [&](float) { ++events; }, [&] { ++events; }));
    // Without the event loop, so that what the device reports stays queued.
    while (SDLAudioPlayer().Clock() < 200) std::this_thread::yield();
    player.Stop();

    ASSERT_TRUE(player.Start(MakeSound("long.wav", {.Seconds = 120, .SampleRate = 8000, .Channels = 1}), 1));
    FlushEvents();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(player.Running());
}

TEST(PreviewPlayer, RefusesAFileWithoutSound) {
    const TTestSoundFile device;
    TFFmpegSDLAudioPlayer player;
    EXPECT_FALSE(player.Start(MakeClip("silent.mp4", {.Seconds = 0.2}), 1));
    EXPECT_FALSE(player.Start(ScratchPath("missing.wav"), 1));
    EXPECT_FALSE(player.Running());
}
