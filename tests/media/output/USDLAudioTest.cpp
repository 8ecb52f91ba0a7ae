#include "media/output/USDLAudio.h"

#include "support/UTestMedia.h"
#include "support/UTestSoundFile.h"

namespace {

class SoundOutput : public testing::Test, protected TTestSoundFile {};

}  // namespace

TEST_F(SoundOutput, PlaysWhatTheHandlerMixesIntoSilenceUnlessMuted) {
    TSDLAudioPlayer player;
    for (const bool mute : {false, true}) {
        std::vector<float> clocks;
        float level = 0;
        player.Mute = mute;
        player.SetOnLevel([&](float peak) { level = peak; });
        player.SetOnCallback([&](std::span<float> stream, float clock, float chunkDuration) {
            EXPECT_NEAR(chunkDuration, 21.333, 0.001);
            clocks.push_back(clock);
            for (float& sample : stream) sample -= 0.25f;
        });
        ASSERT_TRUE(player.Open("no such device"));
        player.Start();
        ASSERT_TRUE(WaitUntil([&] { return player.Clock() > 100 && level > 0; }));
        player.SetOnCallback(nullptr);
        EXPECT_EQ(clocks[0], 0);
        EXPECT_EQ(clocks[3], 64);
        EXPECT_EQ(level, 0.25f);
        player.Stop();
        EXPECT_EQ(PeakPlayed(), mute ? 0 : 0.25f);
    }
}

TEST_F(SoundOutput, StartsOnlyWhenOpenAndClosesAlsoWhenNeverStarted) {
    TSDLAudioPlayer player;
    QString events;
    player.OnStart = [&] { events += "start "; };
    player.OnStop = [&] { events += "stop "; };
    ASSERT_FALSE(player.GetDevices().isEmpty());
    const QString device = player.GetDevices().first().toUpper();
    EXPECT_EQ(player.FindDevice(device), 0);

    // SDL has room for only sixteen open devices.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(player.Open(device));
    player.Stop();
    player.Start();
    EXPECT_FALSE(player.Running());

    ASSERT_TRUE(player.Open());
    player.Start();
    player.Start();
    EXPECT_FALSE(player.Open());
    player.Stop();
    player.Stop();
    EXPECT_EQ(events, "start stop ");
}

TEST_F(SoundOutput, WithoutADriverNothingOpens) {
    qputenv("SDL_AUDIODRIVER", "missing");
    TSDLAudioPlayer player;
    EXPECT_FALSE(player.Available() || player.Open());
    player.Start();
    EXPECT_FALSE(player.Running());
}
