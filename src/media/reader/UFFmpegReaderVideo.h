// The picture half of a reader: finds the frame of a time and keeps it as an image.
#pragma once

#include <QImage>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "media/reader/UFFmpegReaderStream.h"

class TFFmpegFrameConverter;

struct TVideoFrame {
    /// Premultiplied ARGB32 of the video's size, or null before the first frame. The reader never draws on it again,
    /// so keeping it costs no copy.
    QImage Image;
    /// The source time at which the frame appears, in ms.
    float Clock = 0;
};

class TFFmpegReaderVideo {
public:
    TFFmpegReaderVideo();
    ~TFFmpegReaderVideo();

    /// The size at opening, which every frame is given; 0 for a file without a picture.
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    /// Frames per second; 0 when unknown.
    float FrameRate() const { return FFrameRate; }

    /// The current image and its time, which belong together even while another thread seeks. Never waits for a seek.
    TVideoFrame Frame() const;
    QImage Buffer() const { return Frame().Image; }
    float Clock() const { return Frame().Clock; }

private:
    friend class TFFmpegReader;

    /// The whole milliseconds in which a frame is seen: until the next one appears.
    struct TSpan {
        std::int64_t From = 0;
        std::int64_t Until = 0;

        bool Contains(std::int64_t time) const { return From <= time && time < Until; }
    };

    /// A decoded frame and the millisecond at which the one after it begins.
    struct TNextFrame {
        TDecodedFrame Decoded;
        std::int64_t Until = 0;
    };

    /// Throws `EError`.
    void Open(std::unique_ptr<TFFmpegDemuxer> demuxer);
    void Close();
    /// While buffering, the frames after the one shown are decoded ahead on a thread of their own.
    void SetBuffering(bool buffering);
    bool Shows(std::int64_t target) const;
    bool Seek(std::int64_t target, bool forwardsOnly);
    bool Restart(std::int64_t target);
    std::optional<TNextFrame> DecodeUpTo(std::int64_t target, std::optional<TSpan>& shown);
    std::optional<TNextFrame> TakeNext();
    std::optional<TNextFrame> DecodeNext();
    void StartLookingAhead();
    void StopLookingAhead();
    void LookAhead(const std::stop_token& stop);

    QSize FSize{0, 0};
    float FFrameRate = 0;

    // One seek at a time; it alone converts and writes the frame.
    std::mutex FSeekMutex;
    std::unique_ptr<TFFmpegFrameConverter> FConverter;
    bool FLookAheadAllowed = false;

    // Whoever decodes holds it, and takes the look-ahead's lock after it, never before.
    std::mutex FDecoderMutex;
    std::unique_ptr<TFFmpegReaderStream> FStream;

    // The frames that follow the one shown, in order, ahead of those the stream still holds.
    std::mutex FAheadMutex;
    std::condition_variable_any FAheadChanged;
    std::deque<TNextFrame> FAhead;
    bool FLookingAhead = false;
    bool FAheadEnded = false;

    // Written under the seek's lock and this one, so either is enough to read.
    mutable std::mutex FFrameMutex;
    TVideoFrame FFrame;
    std::optional<TSpan> FShown;

    // Last, so that it ends before what it uses.
    std::jthread FAheadThread;
};
