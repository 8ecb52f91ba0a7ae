#include "media/reader/UFFmpegReaderVideo.h"

#include "media/reader/UFFmpegFrameConverter.h"
#include "platform/base/UNumbers.h"

namespace {

// A key frame is at most 4 s back, so a nearer target is cheaper to reach by decoding on.
constexpr std::int64_t kDecodeOnWindowMs = 4000;

// A key frame of a large picture can take longer to decode than a frame lasts; three frames in hand carry the painting
// over it, at the memory of one converted picture.
constexpr std::size_t kLookAheadFrames = 3;

constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

// Rounded down, so that a target which was rounded from the frame's own time finds this frame and not the one before.
std::int64_t StartOf(const TDecodedFrame& frame) {
    return Floor<std::int64_t>(frame.Time);
}

}  // namespace

TFFmpegReaderVideo::TFFmpegReaderVideo() = default;

TFFmpegReaderVideo::~TFFmpegReaderVideo() {
    StopLookingAhead();
}

void TFFmpegReaderVideo::Open(std::unique_ptr<TFFmpegDemuxer> demuxer) {
    FStream = std::make_unique<TFFmpegReaderStream>(std::move(demuxer));
    FSize = {FStream->Codec().width, FStream->Codec().height};
    FFrameRate = static_cast<float>(FStream->Demuxer().FrameRate());
    FConverter = std::make_unique<TFFmpegFrameConverter>(FSize);
}

void TFFmpegReaderVideo::Close() {
    StopLookingAhead();
    FLookAheadAllowed = false;
    FAhead.clear();
    FAheadEnded = false;
    FStream.reset();
    FConverter.reset();
    FSize = {0, 0};
    FFrameRate = 0;
    FFrame = {};
    FShown.reset();
}

void TFFmpegReaderVideo::SetBuffering(bool buffering) {
    if (!FStream) return;
    const std::scoped_lock lock(FSeekMutex);
    // The look-ahead starts with the first frame asked for, so that a clip that the playback has not reached yet
    // decodes nothing.
    FLookAheadAllowed = buffering;
    if (!buffering) StopLookingAhead();
    FStream->Demuxer().SetBuffering(buffering);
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
    const std::scoped_lock lock(FSeekMutex);
    std::optional<TSpan> shown = FShown;
    const bool isNear = shown && shown->From <= target && target - kDecodeOnWindowMs <= shown->Until;
    if (!isNear && !forwardsOnly && Restart(target)) shown.reset();
    if (forwardsOnly) StartLookingAhead();

    const std::optional<TNextFrame> frame = DecodeUpTo(target, shown);
    const QImage image = frame ? FConverter->ToRGB32(*frame->Decoded.Frame) : QImage();

    const std::scoped_lock frameLock(FFrameMutex);
    FShown = shown;
    if (!image.isNull()) FFrame = {image, static_cast<float>(frame->Decoded.Time)};
    return !image.isNull();
}

bool TFFmpegReaderVideo::Restart(std::int64_t target) {
    const std::scoped_lock lock(FDecoderMutex);
    if (!FStream->Seek(target)) return false;
    const std::scoped_lock aheadLock(FAheadMutex);
    FAhead.clear();
    FAheadEnded = false;
    FAheadChanged.notify_all();
    return true;
}

std::optional<TFFmpegReaderVideo::TNextFrame> TFFmpegReaderVideo::DecodeUpTo(std::int64_t target,
                                                                             std::optional<TSpan>& shown) {
    std::optional<TNextFrame> frame;
    while (!shown || shown->Until <= target) {
        std::optional<TNextFrame> next = TakeNext();
        if (!next) break;
        const std::int64_t from = StartOf(next->Decoded);
        // The first frame also stands for the time before it, and the last for the time after.
        shown = TSpan{from <= target ? from : 0, next->Until};
        frame = std::move(next);
    }
    return frame;
}

// The look-ahead's frames come first; once it is over or was never started, the stream is decoded here.
std::optional<TFFmpegReaderVideo::TNextFrame> TFFmpegReaderVideo::TakeNext() {
    const auto takeAhead = [this] {
        TNextFrame frame = std::move(FAhead.front());
        FAhead.pop_front();
        FAheadChanged.notify_all();
        return frame;
    };
    {
        std::unique_lock lock(FAheadMutex);
        FAheadChanged.wait(lock, [this] { return !FAhead.empty() || !FLookingAhead; });
        if (!FAhead.empty()) return takeAhead();
    }
    const std::scoped_lock lock(FDecoderMutex);
    {
        // The look-ahead may have left one more frame on its way out.
        const std::scoped_lock aheadLock(FAheadMutex);
        if (!FAhead.empty()) return takeAhead();
    }
    return DecodeNext();
}

// Looking one frame ahead tells exactly how long a frame lasts, also where the rate varies or frames were dropped.
std::optional<TFFmpegReaderVideo::TNextFrame> TFFmpegReaderVideo::DecodeNext() {
    if (!FStream->Peek(true)) return std::nullopt;
    TDecodedFrame frame = FStream->Take();
    const TDecodedFrame* next = FStream->Peek(true);
    return TNextFrame{std::move(frame), next ? StartOf(*next) : kForever};
}

void TFFmpegReaderVideo::StartLookingAhead() {
    {
        const std::scoped_lock lock(FAheadMutex);
        if (!FLookAheadAllowed || FLookingAhead || FAheadEnded) return;
        FLookingAhead = true;
    }
    FAheadThread = std::jthread([this](const std::stop_token& stop) { LookAhead(stop); });
}

void TFFmpegReaderVideo::StopLookingAhead() {
    // Asks the thread to stop and waits for it.
    FAheadThread = {};
}

void TFFmpegReaderVideo::LookAhead(const std::stop_token& stop) {
    pthread_setname_np(pthread_self(), "look-ahead");
    for (bool isOver = false; !isOver;) {
        {
            std::unique_lock lock(FAheadMutex);
            // A stop asked for while there is room still ends the thread before the next decode.
            FAheadChanged.wait(lock, stop, [this] { return FAhead.size() < kLookAheadFrames; });
            if (stop.stop_requested()) break;
        }
        const std::scoped_lock lock(FDecoderMutex);
        std::optional<TNextFrame> next = DecodeNext();
        const std::scoped_lock aheadLock(FAheadMutex);
        isOver = !next;
        FAheadEnded = isOver;
        if (next) FAhead.push_back(std::move(*next));
        FAheadChanged.notify_all();
    }
    const std::scoped_lock lock(FAheadMutex);
    FLookingAhead = false;
    FAheadChanged.notify_all();
}
