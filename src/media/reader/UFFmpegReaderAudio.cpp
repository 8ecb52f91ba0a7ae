#include "media/reader/UFFmpegReaderAudio.h"

#include "media/USamples.h"
#include "media/reader/UFFmpegSoundDecoder.h"
#include "platform/base/UNumbers.h"

namespace {

// Containers round their timestamps, and every correction is heard as a tick.
constexpr double kSyncToleranceMs = 20;

}  // namespace

TFFmpegReaderAudio::TFFmpegReaderAudio() = default;

TFFmpegReaderAudio::~TFFmpegReaderAudio() = default;

void TFFmpegReaderAudio::Open(std::unique_ptr<TFFmpegDemuxer> demuxer) {
    FDecoder = std::make_unique<TFFmpegSoundDecoder>(std::move(demuxer), SampleRate, Channels);
}

void TFFmpegReaderAudio::Close() {
    FDecoder.reset();
    FSeekTarget.reset();
    FInStep = false;
}

void TFFmpegReaderAudio::SetBuffering(bool buffering) {
    if (!FDecoder) return;
    if (buffering) {
        const std::scoped_lock lock(FMutex);
        SeekIfAsked();
    }
    FDecoder->Demuxer().SetBuffering(buffering);
}

bool TFFmpegReaderAudio::Seek(std::int64_t target) {
    const std::scoped_lock lock(FMutex);
    FInStep = false;
    return FDecoder && FDecoder->Seek(target);
}

void TFFmpegReaderAudio::SeekLater(std::int64_t target) {
    const std::scoped_lock lock(FMutex);
    FInStep = false;
    FSeekTarget = target;
}

void TFFmpegReaderAudio::SeekIfAsked() {
    if (const auto target = std::exchange(FSeekTarget, std::nullopt)) FDecoder->Seek(*target);
}

float TFFmpegReaderAudio::Clock() const {
    const std::scoped_lock lock(FMutex);
    if (!FDecoder) return 0;
    return FSeekTarget ? static_cast<float>(*FSeekTarget)
                       : static_cast<float>(static_cast<double>(FDecoder->Position()) * 1000 / SampleRate);
}

void TFFmpegReaderAudio::Playback(std::span<float> stream, const TPlaybackOptions& options) {
    const std::scoped_lock lock(FMutex);
    if (!FDecoder) return;
    SeekIfAsked();

    const std::int64_t length = std::ssize(stream) / Channels;
    const float endVolume = options.EndVolume.value_or(options.Volume);
    const auto volumeAt = [&](std::int64_t frame) {
        return options.Volume + (endVolume - options.Volume) * static_cast<float>(frame) / static_cast<float>(length);
    };
    for (std::int64_t done = 0; done < length && FDecoder->Fill(options.Wait);) {
        const std::int64_t lead = options.Target ? LeadOver(FDecoder->PositionOf(*options.Target) + done) : 0;
        if (lead > 0) {
            done += lead;
        } else if (lead < 0) {
            FDecoder->Take(-lead);
        } else {
            const std::span samples = FDecoder->Take(length - done);
            const std::int64_t end = done + std::ssize(samples) / Channels;
            MixSamplesFading(samples, Channels, volumeAt(done), volumeAt(end), stream.subspan(done * Channels));
            done = end;
        }
    }
}

// Sound is brought into step to the sample, and then left alone for as long as it stays within the tolerance.
std::int64_t TFFmpegReaderAudio::LeadOver(std::int64_t position) {
    const std::int64_t lead = FDecoder->Position() - position;
    FInStep = std::abs(lead) <= (FInStep ? FDecoder->PositionOf(kSyncToleranceMs) : 0);
    return FInStep ? 0 : lead;
}
