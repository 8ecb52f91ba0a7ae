// The decoder of one stream: turns its packets into frames with their times, one by one and down to the last.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "media/reader/UFFmpegDemuxer.h"

struct TDecodedFrame {
    TFrame Frame;
    /// When it begins, in ms from the start of the file.
    double Time = 0;
};

/// Used by one thread at a time, but for `Demuxer`.
class TFFmpegReaderStream {
public:
    /// Throws `EError`.
    explicit TFFmpegReaderStream(std::unique_ptr<TFFmpegDemuxer> demuxer);

    TFFmpegDemuxer& Demuxer() const { return *FDemuxer; }
    const AVCodecContext& Codec() const { return *FCodecContext; }

    /// The next frame, which stays the next until it is taken. Null at the end; without `wait`, also while its packet
    /// has not been read yet.
    const TDecodedFrame* Peek(bool wait);
    TDecodedFrame Take() { return std::exchange(FNext, {}); }
    bool Ended() const { return FEnded; }

    /// Afterwards the next frame begins no later than `target` (ms), unless it is the stream's first.
    /// False when the file cannot be sought.
    bool Seek(std::int64_t target);

private:
    bool Restart(std::int64_t point);
    TFrame Decode(bool wait);
    double DurationOf(const AVFrame& frame) const;

    const std::unique_ptr<TFFmpegDemuxer> FDemuxer;
    const TCodecContext FCodecContext;
    TDecodedFrame FNext;
    /// The time of a frame that carries none: where its predecessor ends. Unknown just after a seek into the middle.
    std::optional<double> FClock = 0;
    bool FEnded = false;
};
