// A sound stream as a run of interleaved float samples of one rate and channel count, each at a known position.
#pragma once

#include <span>
#include <vector>

#include "media/reader/UFFmpegReaderStream.h"

/// Positions and counts are in samples of one channel. Used by one thread at a time, but for `Demuxer`.
class TFFmpegSoundDecoder {
public:
    /// Throws `EError`.
    TFFmpegSoundDecoder(std::unique_ptr<TFFmpegDemuxer> demuxer, int sampleRate, int channels);

    TFFmpegDemuxer& Demuxer() const { return FStream.Demuxer(); }

    /// Decodes until samples are ready. False at the end; without `wait`, also while the file has not been read so far.
    bool Fill(bool wait);
    /// Hands out the samples that are ready, but no more than `count`. They are valid until the next `Fill`.
    std::span<const float> Take(std::int64_t count);
    /// Of the next sample, from the start of the file.
    std::int64_t Position() const { return FPosition; }
    std::int64_t PositionOf(double ms) const;

    /// To the very sample of `target` (ms). False when the file cannot be sought.
    bool Seek(std::int64_t target);

private:
    struct TSourceFormat {
        int SampleRate = 0;
        int SampleFormat = AV_SAMPLE_FMT_NONE;
        int Channels = 0;

        bool operator==(const TSourceFormat&) const = default;
    };

    bool PrepareResampler(int sampleRate, int sampleFormat, const AVChannelLayout& layout);
    void Resample(const TDecodedFrame& decoded);
    void Convert(std::uint8_t** planes, int count);

    const int FSampleRate;
    const int FChannels;
    TFFmpegReaderStream FStream;
    TResampler FResampler;
    TSourceFormat FSourceFormat;
    std::vector<float> FBuffer;
    std::span<const float> FReady;
    std::int64_t FPosition = 0;
};
