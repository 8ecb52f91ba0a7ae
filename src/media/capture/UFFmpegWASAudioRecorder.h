// Recording a narration: the microphone, encoded into an audio file.
#pragma once

#include <QString>
#include <memory>
#include <thread>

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
    /// Finishes the file. False with `LastError` when not all of it could be written.
    bool Stop();

    bool Running() const { return FThread.joinable(); }
    const QString& LastError() const { return FLastError; }

    /// Its extension decides the format.
    QString Filename;

private:
    bool OpenWritter();
    bool FailStart(QString error);
    void Release();
    /// Encodes every whole block that waits.
    void Write();

    std::unique_ptr<TRingBufferThread> FRingBuffer;
    std::unique_ptr<TFFmpegWritter> FWritter;
    QString FLastError;
    std::jthread FThread;
};

TFFmpegWASAudioRecorder& FFmpegWASAudioRecorder();
