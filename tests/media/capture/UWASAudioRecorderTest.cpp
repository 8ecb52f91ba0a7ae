#include "media/capture/UWASAudioRecorder.h"

#include "media/capture/URingBuffer.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"

namespace {

constexpr float kTone = TTestSoundServer::kToneAmplitude;

/// The left channel of a short recording, without the start, in which the server may still pass on older sound.
std::vector<float> Record(TWASAudioRecorder& recorder) {
    TRingBufferThread ring(10 * kCaptureBufferSize);
    recorder.SetRingBuffer(&ring);
    EXPECT_TRUE(recorder.Open() && recorder.Start());
    EXPECT_TRUE(WaitUntil([&] { return recorder.Clock() >= 500; }));
    recorder.Close();
    recorder.SetRingBuffer(nullptr);
    EXPECT_NEAR(1000.0 * ring.CanReadCount() / recorder.Format().BytesPerSec(), recorder.Clock(), 0.01);

    std::vector<float> samples;
    for (std::int16_t pair[2]; ring.Read(pair, sizeof pair) > 0;) samples.push_back(pair[0] / 32768.0f);
    samples.erase(samples.begin(), samples.end() - std::min<std::ptrdiff_t>(std::ssize(samples), kTestSampleRate / 5));
    return samples;
}

TEST(AudioRecorder, WithoutASoundServerThereIsNothingToOpen) {
    EXPECT_EQ(TWASAudioRecorder::GetDevices(), QStringList());
    for (TWASAudioRecorder* recorder : {&WASMicrophoneRecorder(), &WASLoopbackRecorder()}) {
        EXPECT_FALSE(recorder->Open());
        EXPECT_FALSE(recorder->Start());
        recorder->SetVolume(1);
        EXPECT_EQ(recorder->Volume(), 0);
    }
}

TEST(AudioRecorder, MicrophoneAndLoopbackEachHearTheirOwnSound) {
    TTestSoundServer server;
    server.PlayIntoMicrophone(400);
    server.PlayIntoSpeakers(1000);
    const std::vector<float> microphone = Record(WASMicrophoneRecorder());
    const std::vector<float> loopback = Record(WASLoopbackRecorder());
    EXPECT_NEAR(ToneAmplitude(microphone, 400), kTone, 0.05);
    EXPECT_NEAR(ToneAmplitude(microphone, 1000), 0, 0.01);
    EXPECT_NEAR(ToneAmplitude(loopback, 1000), kTone, 0.05);
    EXPECT_NEAR(ToneAmplitude(loopback, 400), 0, 0.01);

    server.StopTones();
    EXPECT_EQ(PeakOf(Record(WASLoopbackRecorder())), 0);
}

TEST(AudioRecorder, FindsAMicrophoneByNameElseTakesTheFirstAndMovesWhileRunning) {
    TTestSoundServer server;
    server.AddMicrophone("Headset Pro", 44'100, 1);
    server.PlayIntoMicrophone(400, "Headset Pro");
    PaCtl({"set-default-source", TWASAudioRecorder::GetDeviceInfos().at(1).DeviceId});
    EXPECT_EQ(TWASAudioRecorder::GetDevices(), QStringList({TTestSoundServer::kMicrophone, "Headset Pro"}));

    std::string events;
    float level = -1;
    TWASAudioRecorder recorder(TCaptureDeviceType::Microphone);
    recorder.OnStart = [&] { events += "start "; };
    recorder.OnStop = [&] { events += "stop "; };
    recorder.OnLost = [&] { events += "lost "; };
    recorder.OnLevel = [&](float peak) { level = peak; };
    recorder.SetDeviceName("Unplugged");
    ASSERT_TRUE(recorder.Open() && recorder.Start());
    EXPECT_FALSE(recorder.Open());
    EXPECT_EQ(recorder.SampleRate(), 48'000);
    EXPECT_TRUE(WaitUntil([&] { return level == 0; }));

    recorder.SetDeviceName("HEADSET PRO");
    EXPECT_EQ(events, "start stop start ");
    EXPECT_EQ(recorder.SampleRate(), 44'100);
    EXPECT_EQ(recorder.Channels(), 1);
    EXPECT_TRUE(WaitUntil([&] { return std::abs(level - kTone) < 0.02; }));
    EXPECT_TRUE(recorder.Running());
    recorder.Stop();
    FlushEvents();
    EXPECT_EQ(events, "start stop start stop ");
    EXPECT_FALSE(recorder.IsLost());
}

TEST(AudioRecorder, TheVolumeIsThatOfTheDevice) {
    const TTestSoundServer server;
    ASSERT_TRUE(WASMicrophoneRecorder().Open() && WASLoopbackRecorder().Open());
    WASMicrophoneRecorder().SetVolume(0.25);
    EXPECT_TRUE(PaCtl({"get-source-volume", TWASAudioRecorder::GetDeviceInfos().at(0).DeviceId}).contains(" 25%"));
    EXPECT_EQ(WASMicrophoneRecorder().Volume(), 0.25);

    PaCtl({"set-sink-volume", "@DEFAULT_SINK@", "150%", "75%"});
    EXPECT_EQ(WASLoopbackRecorder().Volume(), 1);
    WASLoopbackRecorder().SetVolume(0.5);
    EXPECT_THAT(PaCtl({"get-sink-volume", "@DEFAULT_SINK@"}).toStdString(), testing::ContainsRegex(" 50%.* 25%"));
}

TEST(AudioRecorder, StopsWhenTheSoundServerGoesAway) {
    TTestSoundServer server;
    int stops = 0;
    int losses = 0;
    TWASAudioRecorder recorder(TCaptureDeviceType::Loopback);
    recorder.OnStop = [&] { ++stops; };
    // It comes after the stop.
    recorder.OnLost = [&] { losses += stops; };
    ASSERT_TRUE(recorder.Open() && recorder.Start());
    server.Stop();
    ASSERT_TRUE(WaitUntil([&] { return !recorder.Running(); }));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(recorder.IsLost());
    EXPECT_EQ(recorder.Volume(), 0);
    EXPECT_FALSE(recorder.Start());
}

}  // namespace
