#include "media/capture/UFFmpegWASAudioRecorder.h"

#include <QFile>
#include <chrono>

#include "media/capture/URingBuffer.h"
#include "media/capture/UWASAudioRecorder.h"
#include "media/writers/UFFmpegWritter.h"
#include "platform/base/UProcessWide.h"

namespace {

constexpr std::chrono::milliseconds kWriteInterval{30};
constexpr const char* kNoMicrophone = "Could not open the microphone";
constexpr const char* kLostMicrophone = "Could not record the microphone.";

}  // namespace

TFFmpegWASAudioRecorder::TFFmpegWASAudioRecorder() = default;

TFFmpegWASAudioRecorder::~TFFmpegWASAudioRecorder() {
    Stop();
}

bool TFFmpegWASAudioRecorder::Start() {
    if (Running()) return false;
    FLastError.clear();
    TWASAudioRecorder& microphone = WASMicrophoneRecorder();
    if (!microphone.Open()) {
        FLastError = kNoMicrophone;
        return false;
    }
    if (!OpenWritter()) return FailStart(FWritter->LastError());
    if (!microphone.Start()) {
        QFile::remove(Filename);
        return FailStart(kNoMicrophone);
    }
    // The file keeps the time from here to the stop: what the microphone captured before is left out.
    microphone.SetRingBuffer(FRingBuffer.get());
    FStarted = std::chrono::steady_clock::now();
    FSoundFeeder.emplace(*FRingBuffer, *FWritter, 0, FStarted);

    // Off the main thread, which plays the movie meanwhile and may be held up for longer than the buffer lasts.
    FThread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            FSoundFeeder->Feed(Clock());
            std::this_thread::sleep_for(kWriteInterval);
        }
    });
    return true;
}

bool TFFmpegWASAudioRecorder::Stop() {
    if (!Running()) return true;
    const std::int64_t end = Clock();
    FThread = {};
    // The sound of the last moments is still on its way: the microphone runs until the file has it.
    TWASAudioRecorder& microphone = WASMicrophoneRecorder();
    FSoundFeeder->FinishAt(
        end, [this] { return Clock(); }, [&microphone] { return microphone.IsLost(); });
    microphone.Stop();
    const bool isWritten = FWritter->Commit();
    FLastError = FWritter->LastError();
    // The file is whole all the same: silence stands for what the microphone did not deliver.
    if (isWritten && microphone.IsLost()) FLastError = kLostMicrophone;
    Release();
    return isWritten && !microphone.IsLost();
}

bool TFFmpegWASAudioRecorder::OpenWritter() {
    FRingBuffer = std::make_unique<TRingBufferThread>(kCaptureBufferSize);
    FWritter = std::make_unique<TFFmpegWritter>();
    FWritter->Audio().FollowFeed(WASMicrophoneRecorder().Format());
    return FWritter->Initialize(Filename, {channelAudio});
}

bool TFFmpegWASAudioRecorder::FailStart(QString error) {
    FLastError = std::move(error);
    Release();
    return false;
}

void TFFmpegWASAudioRecorder::Release() {
    WASMicrophoneRecorder().Close();
    WASMicrophoneRecorder().SetRingBuffer(nullptr);
    FSoundFeeder.reset();
    FWritter.reset();
    FRingBuffer.reset();
}

std::int64_t TFFmpegWASAudioRecorder::Clock() const {
    return (std::chrono::steady_clock::now() - FStarted) / std::chrono::milliseconds(1);
}

TFFmpegWASAudioRecorder& FFmpegWASAudioRecorder() {
    return ProcessWide<TFFmpegWASAudioRecorder>(TTeardown::Media);
}
