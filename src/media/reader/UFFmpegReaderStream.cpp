#include "media/reader/UFFmpegReaderStream.h"

#include <span>
#include <vector>

#include "platform/base/UError.h"
#include "platform/base/UNumbers.h"

namespace {

// Every clip has a decoder of its own, and each thread holds frames and delays the first one after a seek.
constexpr int kMaxDecoderThreads = 4;

constexpr std::int64_t kFirstStepBackMs = 500;

constexpr AVRational kMicroseconds{1, AV_TIME_BASE};
// A sound decoder gives its first frame within a packet or two; one that gives none so soon starts where its stream
// does.
constexpr int kFirstSoundPackets = 16;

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

std::optional<std::int64_t> StartOf(const AVStream& stream) {
    if (stream.start_time == AV_NOPTS_VALUE) return std::nullopt;
    return av_rescale_q(stream.start_time, stream.time_base, kMicroseconds);
}

bool IsWma(const AVCodecParameters& codec) {
    return codec.codec_id == AV_CODEC_ID_WMAV1 || codec.codec_id == AV_CODEC_ID_WMAV2;
}

/// The samples of one WMA frame, which the format sets by the sample rate.
int WmaFrameSamples(const AVCodecParameters& codec) {
    const int rate = codec.sample_rate;
    const bool isShort = rate <= 22'050 || (rate <= 32'000 && codec.codec_id == AV_CODEC_ID_WMAV1);
    return 1 << (rate <= 16'000 ? 9 : isShort ? 10 : 11);
}

/// Where the first frame that the stream decodes to begins. Reads the file on from where it is.
std::optional<std::int64_t> FirstFrameStart(AVFormatContext& input, const AVStream& stream) {
    std::vector<AVDiscard> discards;
    for (AVStream* other : std::span(input.streams, input.nb_streams)) {
        discards.push_back(other->discard);
        if (other != &stream) other->discard = AVDISCARD_ALL;
    }
    const TCodecContext decoder = OpenDecoder(stream);
    const TPacket packet = MakePacket();
    const TFrame frame = MakeFrame();
    std::optional<std::int64_t> start;
    for (int read = 0; !start && read < kFirstSoundPackets && av_read_frame(&input, packet.get()) >= 0;) {
        const bool isOurs = packet->stream_index == stream.index;
        read += isOurs;
        const bool decoded = isOurs && avcodec_send_packet(decoder.get(), packet.get()) >= 0 &&
                             avcodec_receive_frame(decoder.get(), frame.get()) >= 0;
        if (decoded && frame->best_effort_timestamp != AV_NOPTS_VALUE) {
            start = av_rescale_q(frame->best_effort_timestamp, stream.time_base, kMicroseconds);
        }
        av_packet_unref(packet.get());
    }
    for (std::size_t i = 0; i < discards.size(); ++i) input.streams[i]->discard = discards[i];
    return start;
}

/// Back to the start of the file, as if nothing had been read.
void Rewind(TInputContext& input, const QString& fileName) {
    const std::int64_t start = input->start_time == AV_NOPTS_VALUE ? 0 : input->start_time;
    if (av_seek_frame(input.get(), -1, start, AVSEEK_FLAG_BACKWARD) < 0) input = OpenInput(fileName);
}

std::optional<std::int64_t> SoundStart(TInputContext& input, const QString& fileName, const AVStream& stream) {
    const AVCodecParameters& codec = *stream.codecpar;
    if (IsWma(codec)) {
        const std::optional<std::int64_t> start = StartOf(stream);
        if (!start || codec.sample_rate <= 0) return start;
        return *start + av_rescale(WmaFrameSamples(codec), AV_TIME_BASE, codec.sample_rate);
    }
    const std::optional<std::int64_t> start = FirstFrameStart(*input, stream);
    Rewind(input, fileName);
    return start ? start : StartOf(stream);
}

int BestStream(AVFormatContext& input, AVMediaType type) {
    return av_find_best_stream(&input, type, -1, -1, nullptr, 0);
}

}  // namespace

std::int64_t ContentStart(TInputContext& input, const QString& fileName) {
    std::optional<std::int64_t> start;
    const auto take = [&](std::optional<std::int64_t> begins) {
        if (begins) start = std::min(start.value_or(*begins), *begins);
    };
    const int video = BestStream(*input, AVMEDIA_TYPE_VIDEO);
    if (video >= 0 && !(input->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        take(StartOf(*input->streams[video]));
    }
    const int sound = BestStream(*input, AVMEDIA_TYPE_AUDIO);
    if (sound >= 0) take(SoundStart(input, fileName, *input->streams[sound]));
    if (start) return *start;
    return input->start_time == AV_NOPTS_VALUE ? 0 : input->start_time;
}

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
