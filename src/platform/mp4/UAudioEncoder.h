// Encoding sound of any rate and channel count, handed over in pieces of any length, as an audio stream.
#pragma once

#include "platform/mp4/UEncoder.h"
#include "platform/sound/USoundFormat.h"

struct TAudioEncoding {
    AVCodecID Codec = AV_CODEC_ID_NONE;
    /// What `Write` is given.
    TSoundFormat Feed;
    /// Wishes: a codec that lacks the rate or the channel count takes the first it has.
    int SampleRate = 0;
    int Channels = 0;
    int Bitrate = 0;
};

class TAudioEncoder : public TEncoder {
public:
    TAudioEncoder(TMuxer& muxer, const TAudioEncoding& encoding);

    /// The feed samples, per channel, that fill one frame of the codec.
    int FeedSamplesPerFrame() const;
    /// The samples sent to the codec so far. Less than a frame more may be waiting.
    std::int64_t SamplesCount() const { return FSamplesCount; }

    /// `count` samples per channel.
    void Write(const void* samples, int count);

private:
    void OpenResampler();
    TFrame AllocateFrame(int samples) const;
    /// Without samples, empties the resampler.
    void Resample(const void* samples, int count);
    void SubmitFrame(int samples);
    void SubmitRest() override;

    const TSoundFormat FFeed;
    AVSampleFormat FSampleFormat = AV_SAMPLE_FMT_NONE;
    AVChannelLayout FLayout{};
    int FSampleRate = 0;
    int FFrameSize = 0;
    TResampler FResampler;
    TAudioFifo FFifo;
    std::int64_t FSamplesCount = 0;
};
