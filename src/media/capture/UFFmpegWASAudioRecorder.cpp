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
    microphone.SetRingBuffer(FRingBuffer.get());
    if (!microphone.Start()) {
        QFile::remove(Filename);
        return FailStart(kNoMicrophone);
    }

    // Off the main thread, which plays the movie meanwhile and may be held up for longer than the buffer lasts.
    FThread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Write();
            std::this_thread::sleep_for(kWriteInterval);
        }
    });
    return true;
}

bool TFFmpegWASAudioRecorder::Stop() {
    if (!Running()) return true;
    WASMicrophoneRecorder().Stop();
    FThread = {};
    Write();
    const bool isWritten = FWritter->Commit();
    FLastError = FWritter->LastError();
    Release();
    return isWritten;
}

bool TFFmpegWASAudioRecorder::OpenWritter() {
    FRingBuffer = std::make_unique<TRingBufferThread>(kCaptureBufferSize);
    FWritter = std::make_unique<TFFmpegWritter>();
    TFFmpegWritterAudio& audio = FWritter->Audio();
    audio.FollowFeed(WASMicrophoneRecorder().Format());
    audio.BufferFeed = [this, &audio] { FRingBuffer->Read(audio.Buffer(), audio.BufferSize()); };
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
    FWritter.reset();
    FRingBuffer.reset();
}

void TFFmpegWASAudioRecorder::Write() {
    while (FRingBuffer->CanReadCount() >= FWritter->Audio().BufferSize()) {
        if (!FWritter->WriteFrame()) return;
    }
}

TFFmpegWASAudioRecorder& FFmpegWASAudioRecorder() {
    return ProcessWide<TFFmpegWASAudioRecorder>(TTeardown::Media);
}
