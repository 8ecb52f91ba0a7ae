#include "media/reader/UFFmpegSoundDecoder.h"

#include "platform/base/UError.h"
#include "platform/base/UNumbers.h"

namespace {

// A compressed frame leans on those before it, so decoding has to start a few of them early to come out whole.
constexpr std::int64_t kPreRollMs = 200;

}  // namespace

TFFmpegSoundDecoder::TFFmpegSoundDecoder(std::unique_ptr<TFFmpegDemuxer> demuxer, int sampleRate, int channels)
    : FSampleRate(sampleRate), FChannels(channels), FStream(std::move(demuxer)) {
    const AVCodecContext& codec = FStream.Codec();
    if (!PrepareResampler(codec.sample_rate, codec.sample_fmt, codec.ch_layout)) {
        throw EError("Failed to initialize the audio resampling context");
    }
}

bool TFFmpegSoundDecoder::Fill(bool wait) {
    while (FReady.empty() && FStream.Peek(wait)) Resample(FStream.Take());
    if (FReady.empty() && FStream.Ended() && FResampler) {
        Convert(nullptr, 0);
        FResampler.reset();
    }
    return !FReady.empty();
}

std::span<const float> TFFmpegSoundDecoder::Take(std::int64_t count) {
    count = std::min(count, std::ssize(FReady) / FChannels);
    const std::span taken = FReady.first(count * FChannels);
    FReady = FReady.subspan(taken.size());
    FPosition += count;
    return taken;
}

// Far beyond any real file, and far from overflowing when positions are added up.
std::int64_t TFFmpegSoundDecoder::PositionOf(double ms) const {
    constexpr double kLimit = 1e15;
    return Round<std::int64_t>(Clamp(ms * FSampleRate / 1000, -kLimit, kLimit));
}

bool TFFmpegSoundDecoder::Seek(std::int64_t target) {
    if (!FStream.Seek(target - kPreRollMs)) return false;
    FResampler.reset();
    FReady = {};
    const std::int64_t position = PositionOf(static_cast<double>(target));
    while (Fill(true) && FPosition < position) Take(position - FPosition);
    return true;
}

bool TFFmpegSoundDecoder::PrepareResampler(int sampleRate, int sampleFormat, const AVChannelLayout& layout) {
    const TSourceFormat format{sampleRate, sampleFormat, layout.nb_channels};
    if (FResampler && format == FSourceFormat) return true;
    FSourceFormat = format;

    AVChannelLayout from{};
    AVChannelLayout to{};
    av_channel_layout_default(&from, layout.nb_channels);
    av_channel_layout_default(&to, FChannels);
    if (layout.order == AV_CHANNEL_ORDER_NATIVE) from = layout;

    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &to, AV_SAMPLE_FMT_FLT, FSampleRate, &from,
                        static_cast<AVSampleFormat>(sampleFormat), sampleRate, 0, nullptr);
    FResampler.reset(resampler);
    if (FResampler && swr_init(FResampler.get()) < 0) FResampler.reset();
    return FResampler != nullptr;
}

void TFFmpegSoundDecoder::Resample(const TDecodedFrame& decoded) {
    const AVFrame& frame = *decoded.Frame;
    if (!PrepareResampler(frame.sample_rate, frame.format, frame.ch_layout)) return;
    // What the resampler still holds of the last frame comes out first.
    FPosition = PositionOf(decoded.Time) - swr_get_delay(FResampler.get(), FSampleRate);
    Convert(frame.extended_data, frame.nb_samples);
}

void TFFmpegSoundDecoder::Convert(std::uint8_t** planes, int count) {
    const int room = std::max(swr_get_out_samples(FResampler.get(), count), 0);
    FBuffer.resize(static_cast<std::size_t>(room) * FChannels);
    auto* output = reinterpret_cast<std::uint8_t*>(FBuffer.data());
    const int made = swr_convert(FResampler.get(), &output, room, const_cast<const std::uint8_t**>(planes), count);
    FReady = std::span(FBuffer).first(static_cast<std::size_t>(std::max(made, 0)) * FChannels);
}
