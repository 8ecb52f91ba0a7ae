#include "media/capture/UFFmpegWASAudioRecorder.h"

#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UFiles.h"
#include "support/UTestFullDisk.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"

namespace {

bool WaitForCaptured(double ms) {
    return WaitUntil([&] { return WASMicrophoneRecorder().Clock() >= ms; });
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
        EXPECT_FALSE(narration.Start());
        ASSERT_TRUE(WaitForCaptured(700));
        ASSERT_TRUE(narration.Stop()) << narration.LastError();
        EXPECT_FALSE(narration.Running() || WASMicrophoneRecorder().IsOpen());

        EXPECT_EQ(ProbeStream(narration.Filename, "audio")["sample_rate"], TValue(fileRate));
        const std::vector<float> sound = DecodeSound(narration.Filename);
        constexpr double kMp3FrameMs = 27;
        ASSERT_NEAR(1000.0 * sound.size() / kTestSampleRate, WASMicrophoneRecorder().Clock(), kMp3FrameMs);
        EXPECT_NEAR(ToneAmplitude(std::span(sound).last(kTestSampleRate / 4), 500), TTestSoundServer::kToneAmplitude,
                    0.06);
    }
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
