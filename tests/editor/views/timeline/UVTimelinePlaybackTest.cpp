#include <QElapsedTimer>

#include "contents/clips/UVAudio.h"
#include "contents/clips/UVVideo.h"
#include "editor/views/timeline/UVTimeline.h"
#include "media/output/UFFmpegSDLAudioPlayer.h"
#include "media/output/USDLAudio.h"
#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundFile.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestWindow.h"

namespace {

class Playback : public TWindowTest {
protected:
    Playback() {
        timeline.setParent(&window);
        timeline.setGeometry(0, 0, 600, 200);
        timeline.show();
        timeline.SetGroup(&root);
        AddBox(root, 0, 3000);
    }

    /// Plays with a completion that counts, and checks what it sees.
    void Play(float from, float to, bool restore = false) {
        timeline.Play(from, to, false, restore, [this] {
            EXPECT_FALSE(timeline.Playing());
            ++completions;
        });
        EXPECT_TRUE(timeline.Playing());
        EXPECT_EQ(RenderingParams().Mode, renderingPlay);
    }

    bool Finished() {
        return WaitUntil([this] { return !timeline.Playing(); }) && RenderingParams().Mode == renderingEdit;
    }

    TVGroup& root = VMovie().Root();
    TVTimeline timeline;
    int completions = 0;
};

TEST_F(Playback, MovesThePlayheadInRealTimeAndEndsExactlyOnTheEnd) {
    std::vector<float> frames;
    float from = 200;
    QElapsedTimer sincePlay;
    const TVSubscription listener([&](const TVSender&, TVMessage message) {
        if (message != messagePlayheadMoved) return;
        frames.push_back(timeline.Playhead());
        // A slow machine shows fewer frames, but none of them ahead of the time that has passed.
        EXPECT_LE(frames.back() - from, static_cast<float>(sincePlay.elapsed()) + 1) << frames.size();
    });
    sincePlay.start();
    Play(from, 700);
    EXPECT_EQ(timeline.Playhead(), 200);
    // Nothing is audible, so the device stays shut.
    EXPECT_FALSE(SDLAudioPlayer().Running());
    ASSERT_TRUE(Finished());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timeline.Playhead(), 700);
    EXPECT_TRUE(std::ranges::is_sorted(frames));
    // It went through the span rather than straight to its end.
    EXPECT_TRUE(std::ranges::any_of(frames, [](float frame) { return frame > 200 && frame < 700; }));

    from = 1000;
    sincePlay.restart();
    Play(from, from);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(timeline.Playhead(), 1000);
}

TEST_F(Playback, RestoresThePlayheadAtTheEndAndOnStop) {
    Play(500, 600, true);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(timeline.Playhead(), 500);

    Play(1000, 3000, true);
    ASSERT_TRUE(WaitUntil([&] { return timeline.Playhead() > 1000; }));
    timeline.Stop();
    EXPECT_FALSE(timeline.Playing());
    EXPECT_EQ(timeline.Playhead(), 1000);
    EXPECT_EQ(completions, 2);
    timeline.Stop();
    FlushEvents();
    EXPECT_EQ(completions, 2);
}

TEST_F(Playback, StopsBeforeASeekAGroupChangeAnotherPlaybackOrADelete) {
    const std::function<void()> interruptions[] = {
        [&] { timeline.SetPlayhead(100); },
        [&] { timeline.SetGroup(&root.Add<TVGroup>()); },
        [&] { timeline.Play(0, 3000, true, false); },
        [&] { timeline.Commands().Delete(); },
    };
    for (const auto& interrupt : interruptions) {
        timeline.SetGroup(&root);
        root.Children().First()->SetSelected(true);
        const int before = completions;
        Play(0, 3000);
        interrupt();
        EXPECT_EQ(completions, before + 1);
        timeline.Stop();
        EXPECT_FALSE(timeline.Playing());
    }
}

TEST_F(Playback, SoundsTheAudibleItemsAndLeavesAPreviewNoChanceToPlayOn) {
    const TTestSoundFile device;
    TVAudio& clip = root.Add<TVAudio>();
    clip.Load(MakeSound("tone.wav", {.Seconds = 1}));
    ASSERT_TRUE(clip.ResourceAudio());
    clip.SetSpan(0, 600);

    int previewEnds = 0;
    ASSERT_TRUE(FFmpegSDLAudioPlayer().Start(MakeSound("preview.wav"), 1, {}, CountInto(previewEnds)));
    Play(0, 500);
    EXPECT_FALSE(FFmpegSDLAudioPlayer().Running());
    EXPECT_EQ(previewEnds, 1);
    EXPECT_TRUE(SDLAudioPlayer().Running());
    ASSERT_TRUE(Finished());
    EXPECT_FALSE(SDLAudioPlayer().Running());
    EXPECT_NEAR(device.PeakPlayed(), 0.5, 0.05);

    // A preview that starts takes the device from the playback.
    Play(0, 3000);
    ASSERT_TRUE(FFmpegSDLAudioPlayer().Start(MakeSound("preview.wav"), 1));
    EXPECT_FALSE(timeline.Playing());
    FFmpegSDLAudioPlayer().Stop();
}

// A video's sound can begin well before its picture, and every play from the start hears it, not only the first.
TEST_F(Playback, HearsTheSoundBeforeAVideosPictureEachTimeItPlaysFromTheStart) {
    const TTestSoundFile device;
    TVVideo& clip = root.Add<TVVideo>();
    ASSERT_TRUE(clip.Load(MakeLatePicture("late.mkv", "-c:v libx264 -c:a libvorbis", 0.35)));
    clip.SetSpan(0, 2000);
    for (const auto& [from, to] : {std::pair{0, 300}, {1000, 1300}, {0, 300}}) {
        Play(from, to);
        ASSERT_TRUE(Finished());
        EXPECT_NEAR(device.PeakPlayed(), 0.5, 0.05) << from;
    }
}

TEST_F(Playback, PlaysSilentlyWithoutASoundDevice) {
    qputenv("SDL_AUDIODRIVER", "none-such");
    TVAudio& clip = root.Add<TVAudio>();
    clip.Load(MakeSound("tone.wav", {.Seconds = 1}));
    clip.SetSpan(0, 400);
    Play(0, 300);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timeline.Playhead(), 300);
    qunsetenv("SDL_AUDIODRIVER");
}

}  // namespace
