#include "media/capture/UFFmpegWASAudioRecorder.h"

#include <chrono>

#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UFiles.h"
#include "support/UTestFullDisk.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"

namespace {

using TClock = std::chrono::steady_clock;

bool WaitForCaptured(double ms) {
    return WaitUntil([&] { return WASMicrophoneRecorder().Clock() >= ms; });
}

double MsSince(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

double LengthMs(const std::vector<float>& sound) {
    return 1000.0 * static_cast<double>(sound.size()) / kTestSampleRate;
}

TEST(Narration, TheFileHoldsTheToneOfTheMicrophoneAtUpTo48kHz) {
    TTestSoundServer server;
    TFFmpegWASAudioRecorder& narration = FFmpegWASAudioRecorder();
    for (const auto& [deviceRate, fileRate] : {std::pair{44'100, "44100"}, {96'000, "48000"}}) {
        const QString name = QString::number(deviceRate);
        server.AddMicrophone(name, deviceRate);
        server.PlayIntoMicrophone(500, name);
        WASMicrophoneRecorder().SetDeviceName(name);
        narration.Filename = ScratchPath(name + ".mp3");
        ASSERT_TRUE(narration.Start()) << narration.LastError();
        const TClock::time_point started = TClock::now();
        EXPECT_FALSE(narration.Start());
        ASSERT_TRUE(WaitForCaptured(700));
        const double ranMs = MsSince(started);
        ASSERT_TRUE(narration.Stop()) << narration.LastError();
        EXPECT_FALSE(narration.Running() || WASMicrophoneRecorder().IsOpen());

        EXPECT_EQ(ProbeStream(narration.Filename, "audio")["sample_rate"], TValue(fileRate));
        const std::vector<float> sound = DecodeSound(narration.Filename);
        ASSERT_NEAR(LengthMs(sound), ranMs, 50);
        EXPECT_NEAR(ToneAmplitude(std::span(sound).last(kTestSampleRate / 4), 500), TTestSoundServer::kToneAmplitude,
                    0.06);
    }
}

TEST(Narration, LastsFromItsStartToItsStopAndEndsWithTheSoundOfItsLastMoments) {
    TTestSoundServer server;
    // The tone goes on after the stop, as a voice does.
    server.PlayIntoMicrophone(500);
    TFFmpegWASAudioRecorder& narration = FFmpegWASAudioRecorder();
    // Sound comes in fragments of 20 ms, and the first one may hold some from just before the start.
    constexpr double kFragmentMs = 20;
    const struct {
        const char* format;
        int blockSamples;
    } cases[] = {{"mp3", 1152}, {"flac", 4608}};
    for (const auto& [format, blockSamples] : cases) {
        SCOPED_TRACE(format);
        narration.Filename = ScratchPath(QString("Voice Over.") + format);
        ASSERT_TRUE(narration.Start()) << narration.LastError();
        const TClock::time_point started = TClock::now();
        ASSERT_TRUE(WaitForCaptured(1000));
        const double ranMs = MsSince(started);
        ASSERT_TRUE(narration.Stop()) << narration.LastError();

        // The last block holds the stop, and is filled with the sound that came after it.
        const std::vector<float> sound = DecodeSound(narration.Filename);
        EXPECT_GE(LengthMs(sound), ranMs - 1);
        EXPECT_LE(LengthMs(sound), ranMs + 1000.0 * blockSamples / kTestSampleRate + kFragmentMs);
        // Silence at the end would be sound that was given up on.
        const auto lastLoud =
            std::ranges::find_if(sound.rbegin(), sound.rend(), [](float x) { return std::abs(x) > 0.05f; });
        EXPECT_LT(1000.0 * static_cast<double>(lastLoud - sound.rbegin()) / kTestSampleRate, 1) << "ms of silence";
    }
}

TEST(Narration, AMicrophoneLostOnTheWayKeepsWhatCameAndSaysSoUntilTheNextStart) {
    std::optional<TTestSoundServer> server(std::in_place);
    server->PlayIntoMicrophone(500);
    TFFmpegWASAudioRecorder& narration = FFmpegWASAudioRecorder();
    narration.Filename = ScratchPath("Voice Over.mp3");
    ASSERT_TRUE(narration.Start()) << narration.LastError();
    const TClock::time_point started = TClock::now();
    ASSERT_TRUE(WaitForCaptured(1000));
    server->Stop();
    ASSERT_TRUE(WaitUntil([] { return !WASMicrophoneRecorder().Running(); }));
    const double capturedMs = WASMicrophoneRecorder().Clock();
    // The recording goes on to the stop, with nothing more to hear.
    ASSERT_TRUE(WaitUntil([&] { return MsSince(started) > capturedMs + 500; }));
    const double ranMs = MsSince(started);
    EXPECT_FALSE(narration.Stop());
    EXPECT_EQ(narration.LastError(), "Could not record the microphone.");
    EXPECT_FALSE(narration.Running() || WASMicrophoneRecorder().IsOpen());

    // What came is kept, and silence stands for the rest.
    const std::vector<float> sound = DecodeSound(narration.Filename);
    EXPECT_GE(LengthMs(sound), ranMs - 1);
    const auto captured = static_cast<std::size_t>(capturedMs * kTestSampleRate / 1000);
    ASSERT_GT(sound.size(), captured + kTestSampleRate / 10);
    EXPECT_NEAR(ToneAmplitude(std::span(sound).first(captured).last(kTestSampleRate / 4), 500),
                TTestSoundServer::kToneAmplitude, 0.06);
    // An encoded block spreads a little past the change.
    EXPECT_LT(PeakOf(std::span(sound).subspan(captured + kTestSampleRate / 10)), 0.01);

    server.emplace();
    ASSERT_TRUE(narration.Start()) << narration.LastError();
    ASSERT_TRUE(WaitForCaptured(300));
    EXPECT_TRUE(narration.Stop()) << narration.LastError();
    EXPECT_EQ(narration.LastError(), "");
}

TEST(Narration, EachFailureIsReportedAndReleasesTheMicrophone) {
    TFFmpegWASAudioRecorder& narration = FFmpegWASAudioRecorder();
    narration.Filename = ScratchPath("a.mp3");
    EXPECT_FALSE(narration.Start());
    EXPECT_EQ(narration.LastError(), "Could not open the microphone");
    EXPECT_FALSE(FileExists(narration.Filename));

    const TTestSoundServer server;
    narration.Filename = ScratchPath("a.unknown");
    EXPECT_FALSE(narration.Start());
    EXPECT_EQ(narration.LastError(), "Could not deduce output format from file extension");
    EXPECT_FALSE(WASMicrophoneRecorder().IsOpen());

    narration.Filename = ScratchPath("a.mp3");
    ASSERT_TRUE(narration.Start());
    const TFullDisk disk(1000);
    ASSERT_TRUE(WaitForCaptured(300));
    EXPECT_FALSE(narration.Stop());
    EXPECT_TRUE(narration.LastError().startsWith("Could not write"));
    EXPECT_FALSE(WASMicrophoneRecorder().IsOpen());
}

}  // namespace
