// The picture half of a reader: finds the frame of a time and keeps it as an image.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

class TFFmpegDemuxer;
class TFFmpegFrameConverter;
class TFFmpegReaderStream;
struct TDecodedFrame;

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

    /// Throws `EError`.
    void Open(std::unique_ptr<TFFmpegDemuxer> demuxer);
    void Close();
    void SetBuffering(bool buffering);
    bool Shows(std::int64_t target) const;
    bool Seek(std::int64_t target, bool forwardsOnly);
    TDecodedFrame DecodeUpTo(std::int64_t target, std::optional<TSpan>& shown);

    QSize FSize{0, 0};
    float FFrameRate = 0;

    std::mutex FDecoderMutex;
    std::unique_ptr<TFFmpegReaderStream> FStream;
    std::unique_ptr<TFFmpegFrameConverter> FConverter;

    // Written under both locks, so either is enough to read.
    mutable std::mutex FFrameMutex;
    TVideoFrame FFrame;
    std::optional<TSpan> FShown;
};
