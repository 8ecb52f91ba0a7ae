// Recording a narration: the microphone, encoded into an audio file.
#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "media/capture/USoundFeeder.h"

class TFFmpegWritter;
class TRingBufferThread;

/// Belongs to the main thread. It records from `WASMicrophoneRecorder`, whose device the caller chooses.
class TFFmpegWASAudioRecorder {
public:
    TFFmpegWASAudioRecorder();
    /// Finishes the file of a recording that still runs.
    ~TFFmpegWASAudioRecorder();

    /// False while running, and with `LastError` when the microphone or the file cannot be opened.
    bool Start();
    /// Finishes the file with the block that holds this moment, whose sound is still on its way and is waited for a
    /// little. False with `LastError` when not all of it could be written, or when the microphone was lost on the
    /// way, as when the sound server ends: the file then keeps what came, and silence from there on.
    bool Stop();

    bool Running() const { return FThread.joinable(); }
    const QString& LastError() const { return FLastError; }

    /// Its extension decides the format.
    QString Filename;

private:
    bool OpenWritter();
    bool FailStart(QString error);
    void Release();
    /// Milliseconds since the microphone began to fill the ring buffer.
    std::int64_t Clock() const;

    std::unique_ptr<TRingBufferThread> FRingBuffer;
    std::unique_ptr<TFFmpegWritter> FWritter;
    std::optional<TSoundFeeder> FSoundFeeder;
    std::chrono::steady_clock::time_point FStarted;
    QString FLastError;
    std::jthread FThread;
};

TFFmpegWASAudioRecorder& FFmpegWASAudioRecorder();
