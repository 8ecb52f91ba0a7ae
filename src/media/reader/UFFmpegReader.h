// Reads a media file: the picture that belongs to a time, and the sound that belongs to a time.
#pragma once

#include <QString>
#include <atomic>
#include <cstdint>

#include "media/UFFmpegTypes.h"
#include "media/reader/UFFmpegReaderAudio.h"
#include "media/reader/UFFmpegReaderVideo.h"

/// Times are milliseconds from the start of the file. `Open` and `Close` need the reader to themselves; everything else
/// may be called from any thread. Picture and sound go through the file apart, so neither ever holds the other up.
class TFFmpegReader {
public:
    static constexpr int kNoStream = -1;

    /// Takes the best stream of each kind asked for; one is enough. A failure leaves the reader closed and sets
    /// `LastError`.
    bool Open(const QString& fileName, TFFmpegChannels channels);
    void Close();

    /// Brings the picture of `target`, which stays two frames short of the end, and is true when that is a new one.
    /// Unless buffering, the sound goes on from `target` too. Without a picture, true when the sound could be moved.
    bool Seek(std::int64_t target);
    /// False when the current picture is that of `target`, or the file has none.
    bool NeedVideoSeek(std::int64_t target) const;

    /// For playing: the file is read ahead in the background, and the picture only moves forwards.
    void StartBuffering();
    void StopBuffering();
    bool Buffering() const { return FBuffering; }

    TFFmpegReaderVideo& Video() { return FVideo; }
    const TFFmpegReaderVideo& Video() const { return FVideo; }
    TFFmpegReaderAudio& Audio() { return FAudio; }
    const TFFmpegReaderAudio& Audio() const { return FAudio; }

    int VideoStreamId() const { return FVideoStreamId; }
    int AudioStreamId() const { return FAudioStreamId; }
    bool HasVideo() const { return FVideoStreamId != kNoStream; }
    bool HasAudio() const { return FAudioStreamId != kNoStream; }

    const QString& Filename() const { return FFilename; }
    /// 0 when the file does not tell.
    float Duration() const { return FDuration; }
    const QString& LastError() const { return FLastError; }

private:
    void OpenStreams(TFFmpegChannels channels);
    std::int64_t ClampToVideo(std::int64_t target) const;

    QString FFilename;
    QString FLastError;
    float FDuration = 0;
    int FVideoStreamId = kNoStream;
    int FAudioStreamId = kNoStream;
    std::atomic<bool> FBuffering = false;
    TFFmpegReaderVideo FVideo;
    TFFmpegReaderAudio FAudio;
};
