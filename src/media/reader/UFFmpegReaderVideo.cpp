#include "media/reader/UFFmpegReaderVideo.h"

#include "media/reader/UFFmpegFrameConverter.h"
#include "media/reader/UFFmpegReaderStream.h"
#include "platform/base/UNumbers.h"

namespace {

// A key frame is at most 4 s back, so a nearer target is cheaper to reach by decoding on.
constexpr std::int64_t kDecodeOnWindowMs = 4000;

constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

// Rounded down, so that a target which was rounded from the frame's own time finds this frame and not the one before.
std::int64_t StartOf(const TDecodedFrame& frame) {
    return Floor<std::int64_t>(frame.Time);
}

}  // namespace

TFFmpegReaderVideo::TFFmpegReaderVideo() = default;

TFFmpegReaderVideo::~TFFmpegReaderVideo() = default;

void TFFmpegReaderVideo::Open(std::unique_ptr<TFFmpegDemuxer> demuxer) {
    FStream = std::make_unique<TFFmpegReaderStream>(std::move(demuxer));
    FSize = {FStream->Codec().width, FStream->Codec().height};
    FFrameRate = static_cast<float>(FStream->Demuxer().FrameRate());
    FConverter = std::make_unique<TFFmpegFrameConverter>(FSize);
}

void TFFmpegReaderVideo::Close() {
    FStream.reset();
    FConverter.reset();
    FSize = {0, 0};
    FFrameRate = 0;
    FFrame = {};
    FShown.reset();
}

void TFFmpegReaderVideo::SetBuffering(bool buffering) {
    if (FStream) FStream->Demuxer().SetBuffering(buffering);
}

TVideoFrame TFFmpegReaderVideo::Frame() const {
    const std::scoped_lock lock(FFrameMutex);
    return FFrame;
}

bool TFFmpegReaderVideo::Shows(std::int64_t target) const {
    const std::scoped_lock lock(FFrameMutex);
    return FShown && FShown->Contains(target);
}

bool TFFmpegReaderVideo::Seek(std::int64_t target, bool forwardsOnly) {
    const std::scoped_lock lock(FDecoderMutex);
    std::optional<TSpan> shown = FShown;
    const bool isNear = shown && shown->From <= target && target - kDecodeOnWindowMs <= shown->Until;
    if (!isNear && !forwardsOnly && FStream->Seek(target)) shown.reset();

    const TDecodedFrame frame = DecodeUpTo(target, shown);
    const QImage image = frame.Frame ? FConverter->ToRGB32(*frame.Frame) : QImage();

    const std::scoped_lock frameLock(FFrameMutex);
    FShown = shown;
    if (!image.isNull()) FFrame = {image, static_cast<float>(frame.Time)};
    return !image.isNull();
}

// Looking one frame ahead tells exactly how long a frame lasts, also where the rate varies or frames were dropped.
TDecodedFrame TFFmpegReaderVideo::DecodeUpTo(std::int64_t target, std::optional<TSpan>& shown) {
    TDecodedFrame frame;
    while ((!shown || shown->Until <= target) && FStream->Peek(true)) {
        frame = FStream->Take();
        const TDecodedFrame* next = FStream->Peek(true);
        // The first frame also stands for the time before it, and the last for the time after.
        shown = TSpan{StartOf(frame) <= target ? StartOf(frame) : 0, next ? StartOf(*next) : kForever};
    }
    return frame;
}
