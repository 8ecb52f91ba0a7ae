#include "contents/sound/UVWatcher.h"

#include "contents/clips/UVAudio.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "media/reader/UFFmpegReader.h"
#include "model/items/UVRenderingParams.h"
#include "support/UTestItems.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"

namespace {

constexpr int kSamplesPerMs = kTestSampleRate / 1000;
constexpr int kBlockMs = 20;

struct Watcher : testing::Test {
    template <class TClip = TVAudio>
    static TClip& Add(TVGroup& group, float a, const QString& fileName) {
        TClip& clip = group.Add<TClip>();
        clip.SetA(a);
        clip.Load(fileName);
        return clip;
    }

    /// The left channel of an export from the playhead on.
    std::vector<float> Mix(int ms) {
        const TVRenderingScope exporting(renderingExport);
        Mixer.StartBuffering();
        std::vector<float> stereo(2 * ms * kSamplesPerMs, 1.0f);
        for (int clock = 0; clock < ms; clock += kBlockMs) {
            Mixer.Playback(std::span(stereo).subspan(2 * clock * kSamplesPerMs, 2 * kBlockMs * kSamplesPerMs),
                           static_cast<float>(clock), kBlockMs);
        }
        Mixer.StopBuffering();
        return LeftChannel(stereo);
    }

    static std::span<const float> Between(const std::vector<float>& mix, int fromMs, int toMs) {
        return std::span(mix).subspan(fromMs * kSamplesPerMs, (toMs - fromMs) * kSamplesPerMs);
    }

    TVGroup Root;
    TVWatcher Mixer{Root};
};

}  // namespace

TEST_F(Watcher, ListsOnlyTheVisibleLoadedClipsThatAreNotOver) {
    EXPECT_FALSE(Mixer.StartBuffering());
    const QString tone = MakeSound("Tone.wav");
    Root.Playhead = 2000;
    const TVAudio& over = Add(Root, 0, tone);
    const TVAudio& running = Add(Root, 1500, tone);
    const TVAudio& coming = Add(Root, 9000, tone);
    Add(Root, 2000, tone).SetVisible(false);
    Add(Root, 2000, ScratchPath("Gone.wav")).SetB(5000);
    Add<TVVideo>(Root, 2000, ScratchPath("Gone.mp4")).SetB(5000);
    AddBox(Root, 2000, 5000);
    TVGroup& hidden = Root.Add<TVGroup>();
    hidden.SetVisible(false);
    Add(hidden, 2000, tone);

    EXPECT_TRUE(Mixer.StartBuffering());
    EXPECT_EQ(Mixer.Count(), 2);
    EXPECT_TRUE(running.Buffering() && coming.Buffering() && !over.Buffering());
    EXPECT_NEAR(running.Reader()->Audio().Clock(), 500, 0.1);

    Mixer.StopBuffering();
    Root.Playhead = 1600;
    Mixer.Seek(false);
    EXPECT_FALSE(running.Buffering());
    EXPECT_NEAR(running.Reader()->Audio().Clock(), 100, 0.1);
}

TEST_F(Watcher, PlaysATrimmedClipInNestedGroupsAtItsMovieTimeToTheSample) {
    TVGroup& outer = Root.Add<TVGroup>();
    TVGroup& inner = outer.Add<TVGroup>();
    outer.SetSpan(300, 4000);
    inner.SetSpan(200, 3000);
    Add(inner, 105, MakeSound("Clicks.wav", {.ClicksAt = {0.1, 0.7}})).SetMapA(250);
    Root.Playhead = 100;

    EXPECT_THAT(FindClicks(Mix(1600)), testing::ElementsAre(testing::AllOf(testing::Ge(954 * kSamplesPerMs + 47),
                                                                           testing::Le(955 * kSamplesPerMs + 1))));
}

TEST_F(Watcher, AddsUpClipsAtTheirGainToTheEdgesOfTheirSpans) {
    // Its edges lie inside blocks of the mix.
    TVAudio& voice = Add(Root, 110, MakeSound("Voice.wav", {.ToneHz = 500}));
    voice.SetB(710);
    voice.AudioVolume = {.Volume = 0.5f, .FadeIn = false, .FadeOutDuration = 200};
    Add<TVVideo>(Root, 300, MakeClip("Take.mp4", {.Seconds = 1, .Sound = TTestSound{.ToneHz = 1000}}));

    const std::vector<float> mix = Mix(800);

    EXPECT_EQ(PeakOf(Between(mix, 0, 110)), 0);
    EXPECT_NEAR(ToneAmplitude(Between(mix, 110, 120), 500), 0.25, 0.01);
    EXPECT_NEAR(ToneAmplitude(Between(mix, 400, 500), 500), 0.25, 0.01);
    EXPECT_NEAR(ToneAmplitude(Between(mix, 400, 500), 1000), 0.5, 0.05);
    // The fade-out falls in a straight line through each block, from 0.25 at 510 to nothing at the end.
    const struct {
        int from;
        float amplitude;
    } fading[] = {{610, 0.11875f}, {620, 0.10625f}, {700, 0.00625f}};
    for (const auto& [from, amplitude] : fading) {
        EXPECT_NEAR(ToneAmplitude(Between(mix, from, from + 10), 500), amplitude, 0.003) << from;
    }
    EXPECT_NEAR(ToneAmplitude(Between(mix, 710, 800), 500), 0, 0.003);
}

TEST_F(Watcher, PlaysTheTwoHalvesOfASplitClipWithoutAGapAtTheCut) {
    TVAudio& first = Add(Root, 0, MakeSound("Tone.wav", {.Seconds = 1}));
    first.SetB(1000);
    first.AudioVolume.FadeOut = false;
    Root.Playhead = 495;
    static_cast<TVAudio&>(first.Split()).AudioVolume.FadeIn = false;
    Root.Playhead = 0;

    // The cut lies inside a block; the tone's phase and loudness go on through it. 50 ms hold whole waves.
    const std::vector<float> mix = Mix(1000);
    for (int from = 150; from < 800; from += 10) {
        EXPECT_NEAR(ToneAmplitude(Between(mix, from, from + 50), 440), 0.5, 0.01) << from;
    }
}

TEST_F(Watcher, SoundsEveryLeftClickWholeFromTheClickFolderOnly) {
    TVScreen& screen =
        Add<TVScreen>(Root, 0, MakeRecording("Desktop.mp4", TrackOf({{}}, {{100}, {500}, {900}}, {{1200}})));
    screen.SetMapA(300);
    screen.CursorsLeftClickSound.Volume = 0.5f;
    const std::vector<float> click = DecodeSound(screen.CursorsLeftClickSound.Path());

    const std::vector<float> mix = Mix(1200);
    EXPECT_EQ(PeakOf(Between(mix, 0, 200)), 0);
    EXPECT_GT(PeakOf(Between(mix, 200, 205)), 0.3);
    EXPECT_LE(PeakOf(mix), 0.5 * PeakOf(click));
    EXPECT_TRUE(std::ranges::equal(Between(mix, 200, 600), Between(mix, 600, 1000)));

    screen.CursorsLeftClickSound.Filename = "..\\../Click 11.wav";
    EXPECT_EQ(Mix(1200), mix);
    screen.CursorsVisible = false;
    EXPECT_EQ(PeakOf(Mix(400)), 0);
    screen.CursorsVisible = true;
    screen.CursorsLeftClickSound.Filename = "../../../../../../../../../../../.." + MakeSound("Outside.wav");
    EXPECT_EQ(PeakOf(Mix(400)), 0);
}

TEST_F(Watcher, ClipsMayBeEditedAndDeletedWhileAnotherThreadMixes) {
    TVScreen& screen =
        Add<TVScreen>(Root, 0, MakeRecording("Desktop.mp4", TrackOf({{}}, {{100}}), {.Sound = TTestSound{}}));
    const TFFmpegReader& reader = *screen.Reader();
    Mixer.StartBuffering();
    std::atomic<int> blocks = 0;
    const std::jthread device([&](const std::stop_token& stop) {
        std::vector<float> block(2 * kBlockMs * kSamplesPerMs);
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(100))) {
            Mixer.Playback(block, static_cast<float>(blocks++ % 50 * kBlockMs), kBlockMs);
        }
    });

    ASSERT_TRUE(WaitUntil([&] {
        screen.AudioVolume = {.Volume = 0.5f};
        screen.CursorsLeftClickSound.Reset();
        screen.SetMapA(10);
        return blocks > 20;
    }));
    Root.Delete(screen);

    EXPECT_EQ(Mixer.Count(), 0);
    EXPECT_FALSE(reader.Buffering());
}
