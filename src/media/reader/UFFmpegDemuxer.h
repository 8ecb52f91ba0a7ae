// One stream's way through a media file: its packets, read on demand or ahead of time by a thread.
//
// Picture and sound each have their own. With one for both, the sound at a seek target would be gone by the time the
// picture is decoded, and a stream that nobody takes would either pile up or starve the other.
#pragma once

#include <mutex>
#include <thread>

#include "media/reader/UFFmpegPacketQueue.h"

/// Opens the file and finds out what it holds. Throws `EError`.
TInputContext OpenInput(const QString& fileName);

/// In microseconds of the file: where its content begins, from which all its times count, so that the picture and
/// the sound of one moment keep one time in every format.
std::int64_t ContentStart(const AVFormatContext& input);

/// Any thread may call anything. Times are milliseconds from `origin`, in microseconds of the file: where its
/// content starts (`ContentStart`).
class TFFmpegDemuxer {
public:
    TFFmpegDemuxer(TInputContext input, int streamId, std::int64_t origin);
    ~TFFmpegDemuxer() { SetBuffering(false); }

    const AVStream& Stream() const { return FStream; }
    /// Frames per second; 0 when unknown.
    double FrameRate() const { return FFrameRate; }
    double TimeOf(std::int64_t timestamp) const;

    void SetBuffering(bool buffering);
    /// Null at the end; without `wait`, also while the buffering thread lags behind.
    TPacket Read(bool wait);
    bool Exhausted() const { return FQueue.Exhausted(); }

    /// Goes to a key frame near `target`, as a rule before it. False, with nothing changed, when the file refuses.
    bool SeekFrame(std::int64_t target);

private:
    void DemuxThreadProc();
    void Demux();
    void DiscardOtherStreams(bool discard);
    const AVStream& MasterStream() const;

    const TInputContext FInput;
    AVStream& FStream;
    const std::int64_t FStartTime;
    const double FFrameRate;
    TFFmpegPacketQueue FQueue;

    std::mutex FInputMutex;
    bool FUntouched = true;
    bool FAwaitsKeyFrame = false;

    std::mutex FThreadMutex;
    std::jthread FThread;
};
