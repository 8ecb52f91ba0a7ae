#include "contents/sound/UVClickSound.h"

#include "contents/cursors/UCursorsReader.h"
#include "media/USamples.h"
#include "media/reader/UFFmpegReader.h"
#include "platform/base/UNumbers.h"

namespace {

// Far longer than any click, and yet quick to decode should a song end up among them.
constexpr int kMaxDurationMs = 10'000;

}  // namespace

TVClickSound::TVClickSound(std::shared_ptr<const TCursorsReader> track, const QString& fileName)
    : FTrack(std::move(track)) {
    TFFmpegReader reader;
    if (!reader.Open(fileName, {channelAudio})) return;
    TFFmpegReaderAudio& audio = reader.Audio();
    FDuration = std::min(Round(reader.Duration()), kMaxDurationMs);
    FSamples.resize(ScaleRounded(FDuration, audio.SampleRate, 1000) * audio.Channels);
    audio.Playback(FSamples, {.Wait = true});
}

void TVClickSound::Playback(std::span<float> stream, std::int64_t clock, float volume) {
    const TClickSoundStep step = FTrack->GetLastLeftClickSound(clock, FDuration, FLastLeftClickIndex);
    if (step == TClickSoundStep::Silence) return;
    if (step == TClickSoundStep::StartOver) FRest = FSamples;
    const std::size_t count = std::min(FRest.size(), stream.size());
    MixSamples(FRest.first(count), volume, stream);
    FRest = FRest.subspan(count);
}
