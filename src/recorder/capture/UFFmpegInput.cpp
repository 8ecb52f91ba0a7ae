#include "recorder/capture/UFFmpegInput.h"

#include <thread>

extern "C" {
#include <libavdevice/avdevice.h>
}

#include "platform/base/UError.h"

namespace recorder {
namespace {

constexpr int kOpenPatienceMs = 15'000;
// A camera that has stalled must not hold up a stop.
constexpr int kFramePatienceMs = 250;
constexpr std::chrono::milliseconds kPollInterval{2};

const AVInputFormat* FindInputFormat(const QByteArray& name) {
    static std::once_flag once;
    std::call_once(once, avdevice_register_all);
    return av_find_input_format(name.constData());
}

}  // namespace

TFFmpegInput::TFFmpegInput(const TCamera& camera) : FDeadline(kOpenPatienceMs) {
    SilenceFFmpegLog();
    OpenDevice(camera);
    if (avformat_find_stream_info(FFormatContext.get(), nullptr) < 0) throw EError("Could not find stream information");
    OpenDecoder();
}

void TFFmpegInput::OpenDevice(const TCamera& camera) {
    const AVInputFormat* format = FindInputFormat(camera.InputFormat);
    if (!format) throw EError("Could not find input format");

    AVFormatContext* context = avformat_alloc_context();
    if (!context) throw std::bad_alloc();
    context->flags |= AVFMT_FLAG_NONBLOCK;
    const auto isOverdue = [](void* self) -> int {
        const auto& input = *static_cast<const TFFmpegInput*>(self);
        return input.FStopwatch.ElapsedMs() > input.FDeadline;
    };
    context->interrupt_callback = {isOverdue, this};
    if (avformat_open_input(&context, camera.Url.constData(), format, nullptr) < 0) {
        throw EError("Could not open input: " + camera.Name);
    }
    FFormatContext.reset(context);
}

void TFFmpegInput::OpenDecoder() {
    const int index = av_find_best_stream(FFormatContext.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) throw EError("Could not find video stream");
    FStream = FFormatContext->streams[index];

    const AVCodec* codec = avcodec_find_decoder(FStream->codecpar->codec_id);
    if (!codec) throw EError("Unsupported video codec");
    FCodecContext.reset(avcodec_alloc_context3(codec));
    if (!FCodecContext) throw EError("Failed to allocate the video codec context");
    if (avcodec_parameters_to_context(FCodecContext.get(), FStream->codecpar) < 0) {
        throw EError("Failed to copy codec parameters to video decoder context");
    }
    if (avcodec_open2(FCodecContext.get(), codec, nullptr) < 0) throw EError("Could not open video codec");
}

const AVFrame* TFFmpegInput::ReadNewestFrame() {
    FDeadline = FStopwatch.ElapsedMs() + kFramePatienceMs;
    bool hasFrame = false;
    do {
        av_packet_unref(FPacket.get());
        const int result = av_read_frame(FFormatContext.get(), FPacket.get());
        if (result == AVERROR(EAGAIN) && !hasFrame) {
            std::this_thread::sleep_for(kPollInterval);
        } else if (result < 0) {
            break;
        } else if (FPacket->stream_index == FStream->index && Decode()) {
            hasFrame = true;
            if (HasReachedPresent()) break;
        }
    } while (FStopwatch.ElapsedMs() <= FDeadline);
    return hasFrame ? FFrame.get() : nullptr;
}

bool TFFmpegInput::Decode() {
    if (avcodec_send_packet(FCodecContext.get(), FPacket.get()) < 0) return false;
    bool hasFrame = false;
    while (avcodec_receive_frame(FCodecContext.get(), FDecoded.get()) >= 0) {
        std::swap(FFrame, FDecoded);
        hasFrame = true;
    }
    return hasFrame;
}

// A camera says when it has no more frames. An input that never runs dry is read as far as time has come.
bool TFFmpegInput::HasReachedPresent() {
    if (FPacket->pts == AV_NOPTS_VALUE) return true;
    if (FFirstPts == AV_NOPTS_VALUE) FFirstPts = FPacket->pts;
    return av_rescale_q(FPacket->pts - FFirstPts, FStream->time_base, {1, 1000}) >= FStopwatch.ElapsedMs();
}

}  // namespace recorder
