#include "media/reader/UFFmpegReaderStream.h"

#include "platform/base/UError.h"
#include "platform/base/UNumbers.h"

namespace {

// Every clip has a decoder of its own, and each thread holds frames and delays the first one after a seek.
constexpr int kMaxDecoderThreads = 4;

constexpr std::int64_t kFirstStepBackMs = 500;

TCodecContext OpenDecoder(const AVStream& stream) {
    const bool isVideo = stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
    const auto failure = [&](const char* text) { return EError(QString(text).arg(isVideo ? "video" : "audio")); };

    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) throw failure("Unsupported %1 codec");
    TCodecContext context(avcodec_alloc_context3(codec));
    if (!context) throw failure("Failed to allocate the video %1 context");
    if (avcodec_parameters_to_context(context.get(), stream.codecpar) < 0) {
        throw failure("Failed to copy codec parameters to %1 decoder context");
    }
    // With the time base, a decoder that drops its lead-in also corrects the time of what is left.
    context->pkt_timebase = stream.time_base;
    if (isVideo) context->thread_count = Clamp<int>(std::thread::hardware_concurrency(), 1, kMaxDecoderThreads);
    if (avcodec_open2(context.get(), codec, nullptr) < 0) throw failure("Could not open %1 codec");
    return context;
}

}  // namespace

TFFmpegReaderStream::TFFmpegReaderStream(std::unique_ptr<TFFmpegDemuxer> demuxer)
    : FDemuxer(std::move(demuxer)), FCodecContext(OpenDecoder(FDemuxer->Stream())) {}

const TDecodedFrame* TFFmpegReaderStream::Peek(bool wait) {
    while (!FNext.Frame) {
        TFrame frame = Decode(wait);
        if (!frame) return nullptr;
        if (frame->best_effort_timestamp != AV_NOPTS_VALUE) FClock = FDemuxer->TimeOf(frame->best_effort_timestamp);
        if (!FClock) continue;
        FNext = {std::move(frame), *FClock};
        *FClock += DurationOf(*FNext.Frame);
    }
    return &FNext;
}

// A packet that does not decode is passed over: the frames after it may be sound again.
TFrame TFFmpegReaderStream::Decode(bool wait) {
    TFrame frame = MakeFrame();
    while (!FEnded) {
        const int result = avcodec_receive_frame(FCodecContext.get(), frame.get());
        if (result >= 0) return frame;
        FEnded = result == AVERROR_EOF;
        if (result != AVERROR(EAGAIN)) continue;

        const TPacket packet = FDemuxer->Read(wait);
        if (!packet && !FDemuxer->Exhausted()) break;
        // No packet makes the decoder give up the frames that it still holds.
        FEnded = avcodec_send_packet(FCodecContext.get(), packet.get()) == AVERROR_EOF;
    }
    return nullptr;
}

double TFFmpegReaderStream::DurationOf(const AVFrame& frame) const {
    if (frame.sample_rate > 0) return frame.nb_samples * 1000.0 / frame.sample_rate;
    return FDemuxer->FrameRate() > 0 ? 1000 / FDemuxer->FrameRate() : 0;
}

// Indexes are coarse, or go by decoding order, so where a seek has landed only shows in the frame that comes out.
bool TFFmpegReaderStream::Seek(std::int64_t target) {
    bool moved = false;
    for (std::int64_t back = 0;; back = std::max(2 * back, kFirstStepBackMs)) {
        const std::int64_t point = target - back;
        if (Restart(point)) {
            moved = true;
            const TDecodedFrame* first = Peek(true);
            if (first && Floor<std::int64_t>(first->Time) <= target) return true;
        }
        if (point < 0) return moved;
    }
}

bool TFFmpegReaderStream::Restart(std::int64_t point) {
    if (!FDemuxer->SeekFrame(point)) return false;
    avcodec_flush_buffers(FCodecContext.get());
    FNext = {};
    FClock = point > 0 ? std::nullopt : std::optional(0.0);
    FEnded = false;
    return true;
}
