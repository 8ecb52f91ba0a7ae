#include "media/waveform/UVAudioSpectrum.h"

#include "foundation/bus/UUtilsBroadcast.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "media/waveform/UVAudioSpectrumCollection.h"
#include "platform/base/UError.h"
#include "support/UTestMedia.h"
#include "support/UTestSupport.h"

namespace {

const TVAudioSpectrum& Measured(const QString& fileName) {
    const TVAudioSpectrum* spectrum = VAudioSpectrumCollection().At(VAudioSpectrumCollection().Load(fileName));
    if (!spectrum || !WaitUntil([&] { return !spectrum->Running(); })) throw EError("No waveform of " + fileName);
    return *spectrum;
}

/// White on black, 400 by 100.
QImage Drawn(const TVAudioSpectrum& spectrum, const TRectF& rect, float pixelsPerMill, float mapA, float volume) {
    TDeviceContext context({400, 100});
    TD2DCanvas canvas(context);
    canvas.BeginDraw();
    canvas.Clear(ToColorF(kBlack));
    spectrum.Draw(canvas, rect, pixelsPerMill, mapA, volume, kWhite);
    canvas.EndDraw();
    return context.Snapshot();
}

int HeightAt(const QImage& image, int x) {
    int height = 0;
    for (int y = 0; y < image.height(); ++y) height += qGray(image.pixel(x, y)) > 127;
    return height;
}

}  // namespace

TEST(Waveform, HasOnePeakForEachWholeIntervalAndTellsTheTimeline) {
    int updates = 0;
    const TVSubscription subscription(
        [&](const TVSender&, TVMessage message) { updates += message == messageUpdateTimeline; });
    const TTestSound sound{.Seconds = 9.03, .Amplitude = 0.4, .ClicksAt = {0, 8.99}, .Channels = 1};
    std::vector<std::uint8_t> expected(225);
    expected.front() = expected.back() = 102;
    EXPECT_EQ(Measured(MakeSound("Clicks.FLAC", sound)).Data().Peaks(0, 1000), expected);
    FlushEvents();
    EXPECT_EQ(updates, 2);

    const TTestSound loud{.Seconds = 1, .Amplitude = 1.5, .Options = {"-c:a", "pcm_f32le"}};
    EXPECT_EQ(Measured(MakeSound("loud.wav", loud)).Data().Peaks(0, 1000), std::vector<std::uint8_t>(25, 255));
}

TEST(Waveform, IsSharedByFileAndOnlyForFilesWithSound) {
    TVAudioSpectrumCollection collection;
    const QString sound = MakeSound("a.wav");
    EXPECT_EQ(collection.Load(sound), 0);
    EXPECT_EQ(collection.Load(sound), 0);
    QFile::copy(sound, ScratchPath("a.png"));
    for (const QString& file : {ScratchPath("a.png"), ScratchPath("gone.wav"), MakeClip("clip.mp4")}) {
        EXPECT_EQ(collection.Load(file), -1) << file;
    }
    EXPECT_EQ(collection.Load(MakeClip("clip.mp4", {.Sound = TTestSound{}})), 1) << "the file has sound now";
}

TEST(Waveform, StopsWithoutTheEventLoopAndSaysNothingOnceFreed) {
    const TVSubscription subscription([](const TVSender&, TVMessage) { ADD_FAILURE(); });
    TVAudioSpectrumCollection collection;
    ASSERT_EQ(collection.Load(MakeSound("long.wav", {.Seconds = 120, .SampleRate = 8000, .Channels = 1})), 0);
    collection.Stop();
    EXPECT_FALSE(collection.At(0)->Running());
    collection.Clear();
    FlushEvents();
}

TEST(Waveform, IsPlacedBySourceTimeScaledByVolumeAndCutAtTheBar) {
    const TVAudioSpectrum& tone = Measured(MakeSound("tone.wav", {.Seconds = 3, .Amplitude = 1, .Channels = 1}));
    const TRectF bar{50, 10, 380, 90};
    const QImage trimmed = Drawn(tone, bar, 0.1f, 2000, 1);
    EXPECT_EQ(ColorAt(trimmed, 50, 89), kWhite);
    for (const auto& [x, height] : {std::pair{49, 0}, {50, 40}, {146, 40}, {150, 0}})
        EXPECT_EQ(HeightAt(trimmed, x), height) << x;

    const QImage late = Drawn(tone, bar, 0.1f, -1000, 0.5f);
    for (const auto& [x, height] : {std::pair{150, 0}, {153, 20}, {379, 20}, {380, 0}})
        EXPECT_EQ(HeightAt(late, x), height) << x;
}

TEST(Waveform, ShowsAClickOfALongSoundAtAnyZoom) {
    const TTestSound sound{.Seconds = 100, .Amplitude = 1, .ClicksAt = {80.02}, .Channels = 1};
    const TVAudioSpectrum& spectrum = Measured(MakeSound("long.flac", sound));
    for (const float pixelsPerMill : {0.0021f, 0.05f, 2.f}) {
        const float left = 200 - 80'020 * pixelsPerMill;
        const QImage image = Drawn(spectrum, {left, 10, left + 100'000 * pixelsPerMill, 90}, pixelsPerMill, 0, 1);
        EXPECT_GE(std::max({HeightAt(image, 199), HeightAt(image, 200), HeightAt(image, 201)}), 20) << pixelsPerMill;
        EXPECT_EQ(HeightAt(image, 100) + HeightAt(image, 300), 0) << pixelsPerMill;
    }
}
