// The video and the audio stream of a file that `TFFmpegWritter` writes.
#pragma once

#include <cstdint>

#include "media/writers/UWritterFeeds.h"

class TAudioEncoder;
class TMuxer;
class TVideoEncoder;

class TFFmpegWritterStream {
public:
    virtual ~TFFmpegWritterStream() = default;

    /// The timestamp of what is written next: in frames for video, in samples for audio.
    virtual std::int64_t NextPts() const = 0;

private:
    friend class TFFmpegWritter;

    /// Calls the feed once and encodes what it delivered.
    virtual void Encode() = 0;
};

class TFFmpegWritterVideo : public TFFmpegWritterStream, public TVideoFeed {
public:
    std::int64_t NextPts() const override { return FNextPts; }
    /// Skips ahead, leaving the last picture on show meanwhile. Timestamps must rise.
    void SetNextPts(std::int64_t value) { FNextPts = value; }

    int Bitrate = 4'000'000;
    int GopSize = 120;

private:
    friend class TFFmpegWritter;

    void Open(TMuxer& muxer);
    void Encode() override;

    TVideoEncoder* FEncoder = nullptr;
    std::int64_t FNextPts = 0;
};

class TFFmpegWritterAudio : public TFFmpegWritterStream, public TAudioFeed {
public:
    std::int64_t NextPts() const override { return FNextPts; }

    int Bitrate = 128'000;

private:
    friend class TFFmpegWritter;

    void Open(TMuxer& muxer);
    void Encode() override;

    TAudioEncoder* FEncoder = nullptr;
    std::int64_t FNextPts = 0;
};
