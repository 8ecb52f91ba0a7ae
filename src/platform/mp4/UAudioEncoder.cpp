#include "platform/mp4/UAudioEncoder.h"

#include <algorithm>

namespace {

constexpr std::size_t kFramesInHand = 32;
// For codecs that take frames of any length.
constexpr int kFreeFrameSize = 1024;

AVChannelLayout DefaultLayout(int channels) {
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, channels);
    return layout;
}

int ChooseRate(const AVCodec& codec, int wanted) {
    if (!codec.supported_samplerates) return wanted;
    for (const int* rate = codec.supported_samplerates; *rate != 0; ++rate) {
        if (*rate == wanted) return wanted;
    }
    return codec.supported_samplerates[0];
}

AVChannelLayout ChooseLayout(const AVCodec& codec, int channels) {
    // WMA refuses surround sound without listing what it takes.
    const AVChannelLayout wanted = DefaultLayout(codec.id == AV_CODEC_ID_WMAV2 ? std::min(channels, 2) : channels);
    if (!codec.ch_layouts) return wanted;
    for (const AVChannelLayout* layout = codec.ch_layouts; layout->nb_channels != 0; ++layout) {
        if (av_channel_layout_compare(layout, &wanted) == 0) return wanted;
    }
    return codec.ch_layouts[0];
}

}  // namespace

TAudioEncoder::TAudioEncoder(TMuxer& muxer, const TAudioEncoding& encoding)
    : TEncoder(muxer, encoding.Codec, "audio", kFramesInHand), FFeed(encoding.Feed) {
    AVCodecContext& context = Context();
    const AVCodec& codec = *context.codec;
    context.sample_fmt = FSampleFormat = codec.sample_fmts ? codec.sample_fmts[0] : AV_SAMPLE_FMT_FLT;
    context.sample_rate = FSampleRate = ChooseRate(codec, encoding.SampleRate);
    context.ch_layout = FLayout = ChooseLayout(codec, encoding.Channels);
    context.bit_rate = encoding.Bitrate;
    TFFmpegOptions options;
    Open({1, FSampleRate}, options);

    FFrameSize = (codec.capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) ? kFreeFrameSize : context.frame_size;
    // WMA and Opus stamp their first packet before 0 by their lead-in, which WMV and WEBM keep no place for: the muxer
    // would move every stream that much later, the picture too, and the decoder, which leaves the lead-in out, would
    // then give the sound twice the lead-in early (m). Stamped twice the lead-in later, no packet starts before 0 and
    // the sound is read at its own time.
    if (codec.id == AV_CODEC_ID_WMAV2 || codec.id == AV_CODEC_ID_OPUS) DelayPackets(2 * context.initial_padding);
    OpenResampler();
    FFifo.reset(av_audio_fifo_alloc(FSampleFormat, FLayout.nb_channels, FFrameSize));
    if (!FFifo) throw EEncodeError("Could not allocate audio frame");
}

void TAudioEncoder::OpenResampler() {
    AVChannelLayout feedLayout = DefaultLayout(FFeed.Channels);
    const AVSampleFormat feedFormat =
        FFeed.SampleFormat == TSampleFormat::Int16 ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLT;
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &FLayout, FSampleFormat, FSampleRate, &feedLayout, feedFormat, FFeed.SampleRate, 0,
                        nullptr);
    FResampler.reset(resampler);
    if (!resampler) throw EEncodeError("Could not allocate audio resampler context");
    if (swr_init(resampler) < 0) throw EEncodeError("Failed to initialize the audio resampling context");
}

int TAudioEncoder::FeedSamplesPerFrame() const {
    return static_cast<int>(av_rescale_rnd(FFrameSize, FFeed.SampleRate, FSampleRate, AV_ROUND_UP));
}

void TAudioEncoder::Write(const void* samples, int count) {
    Resample(samples, count);
    while (av_audio_fifo_size(FFifo.get()) >= FFrameSize) SubmitFrame(FFrameSize);
}

void TAudioEncoder::SubmitRest() {
    Write(nullptr, 0);
    if (const int rest = av_audio_fifo_size(FFifo.get()); rest > 0) SubmitFrame(rest);
}

TFrame TAudioEncoder::AllocateFrame(int samples) const {
    TFrame frame = MakeFrame();
    frame->format = FSampleFormat;
    frame->ch_layout = FLayout;
    frame->sample_rate = FSampleRate;
    frame->nb_samples = samples;
    if (av_frame_get_buffer(frame.get(), 0) < 0) throw EEncodeError("Could not allocate audio frame data");
    return frame;
}

void TAudioEncoder::Resample(const void* samples, int count) {
    const int room = swr_get_out_samples(FResampler.get(), count);
    if (room == 0) return;
    const TFrame converted = AllocateFrame(room);
    const auto* input = static_cast<const std::uint8_t*>(samples);
    int result = swr_convert(FResampler.get(), converted->extended_data, room, input ? &input : nullptr, count);
    if (result > 0)
        result = av_audio_fifo_write(FFifo.get(), reinterpret_cast<void**>(converted->extended_data), result);
    if (result < 0) throw EEncodeError("Could not resample audio: " + FFmpegErrorText(result));
}

void TAudioEncoder::SubmitFrame(int samples) {
    TFrame frame = AllocateFrame(samples);
    av_audio_fifo_read(FFifo.get(), reinterpret_cast<void**>(frame->extended_data), samples);
    frame->pts = FSamplesCount;
    FSamplesCount += samples;
    Submit(std::move(frame));
}
