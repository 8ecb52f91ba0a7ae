// The sound half of a reader: decodes to interleaved float samples and mixes them into blocks of output.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

class TFFmpegDemuxer;
class TFFmpegSoundDecoder;

struct TPlaybackOptions {
    /// The source time of the block's first sample, in ms. Sound that strays from it is skipped or held back.
    /// Without one, the sound simply goes on.
    std::optional<float> Target;
    /// At any volume but 1 the scaled samples are clipped to full scale.
    float Volume = 1;
    /// Waits for the file to be read instead of leaving a gap: for exports, never for a sound device.
    bool Wait = false;
    /// The volume after the block's last sample, where it changes across the block: it goes there in a straight line.
    std::optional<float> EndVolume;
};

class TFFmpegReaderAudio {
public:
    TFFmpegReaderAudio();
    ~TFFmpegReaderAudio();

    /// Adds the next sound to what `stream` holds; the sum is not clipped. Where there is no sound, it stays as it is.
    void Playback(std::span<float> stream, const TPlaybackOptions& options);
    /// The source time of the next sample to be mixed, in ms.
    float Clock() const;
    int BytesPerSec() const { return SampleRate * Channels * static_cast<int>(sizeof(float)); }

    // The format of the output, to be set before the reader is opened.
    int SampleRate = 48000;
    int Channels = 2;

private:
    friend class TFFmpegReader;

    /// Throws `EError`.
    void Open(std::unique_ptr<TFFmpegDemuxer> demuxer);
    void Close();
    void SetBuffering(bool buffering);
    bool Seek(std::int64_t target);
    /// Seeks only when the sound is next needed, so that scrubbing through a video does not pay for it.
    void SeekLater(std::int64_t target);

    void SeekIfAsked();
    std::int64_t LeadOver(std::int64_t position);

    mutable std::mutex FMutex;
    std::unique_ptr<TFFmpegSoundDecoder> FDecoder;
    std::optional<std::int64_t> FSeekTarget;
    bool FInStep = false;
};
