#include "platform/mp4/UEncoder.h"

#include "platform/mp4/UMuxer.h"

TEncoder::TEncoder(TMuxer& muxer, AVCodecID codec, const char* description, std::size_t capacity)
    : FMuxer(muxer), FDescription(description), FThread(capacity, [this](const AVFrame* frame) { Encode(frame); }) {
    const AVCodec* encoder = avcodec_find_encoder(codec);
    if (!encoder) throw EEncodeError(QString("Could not find encoder for '%1'").arg(avcodec_get_name(codec)));

    FStream = muxer.AddStream();
    if (!FStream) throw EEncodeError(QString("Could not allocate %1 stream").arg(FDescription));

    FContext.reset(avcodec_alloc_context3(encoder));
    if (!FContext) throw EEncodeError(QString("Could not allocate %1 encoding context").arg(FDescription));
    if (muxer.Format().flags & AVFMT_GLOBALHEADER) FContext->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
}

void TEncoder::Open(AVRational timeBase, TFFmpegOptions& options) {
    FTimeBase = FStream->time_base = FContext->time_base = timeBase;
    FStream->avg_frame_rate = FContext->framerate;
    options.Set("threads", "auto");
    if (const int result = avcodec_open2(FContext.get(), nullptr, options.Address()); result < 0) {
        throw EEncodeError(QString("Could not open %1 codec: %2").arg(FDescription, FFmpegErrorText(result)));
    }
    if (avcodec_parameters_from_context(FStream->codecpar, FContext.get()) < 0) {
        throw EEncodeError(QString("Could not copy the %1 stream parameters").arg(FDescription));
    }
}

void TEncoder::Drain() {
    if (!std::exchange(FIsDrained, true)) {
        SubmitRest();
        Submit(nullptr);
    }
    FThread.Wait();
}

void TEncoder::Encode(const AVFrame* frame) {
    int result = avcodec_send_frame(FContext.get(), frame);
    while (result >= 0 && (result = avcodec_receive_packet(FContext.get(), FPacket.get())) >= 0) {
        // Without a duration, a container ends its video where the last picture starts.
        if (FContext->codec_type == AVMEDIA_TYPE_VIDEO) FPacket->duration = 1;
        if (FPacket->pts != AV_NOPTS_VALUE) FPacket->pts += FPacketDelay;
        if (FPacket->dts != AV_NOPTS_VALUE) FPacket->dts += FPacketDelay;
        av_packet_rescale_ts(FPacket.get(), FTimeBase, FStream->time_base);
        FPacket->stream_index = FStream->index;
        FMuxer.WritePacket(*FPacket);
    }
    if (result != (frame ? AVERROR(EAGAIN) : AVERROR_EOF)) {
        throw EEncodeError(QString("Could not encode %1: %2").arg(FDescription, FFmpegErrorText(result)));
    }
}
