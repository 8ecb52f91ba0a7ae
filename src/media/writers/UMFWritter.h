// Writing the MP4 files of an export: H.264 and AAC through the MP4 sink, with the index moved to the front.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "media/UFFmpegTypes.h"
#include "media/writers/UWritterFeeds.h"

class TAudioEncoder;
class TMp4Sink;
class TVideoEncoder;

/// Whether `TMFWritter` can work on this system.
bool MFApiAvailable();

class TMFWritterStream {
public:
    /// The time of what is written next, in units of 100 ns.
    std::int64_t SampleTime() const { return FSampleTime; }

protected:
    std::int64_t FSampleTime = 0;
    std::int64_t FSampleDuration = 0;
};

class TMFWritterVideo : public TMFWritterStream, public TVideoFeed {
public:
    /// Only a hint in the file: `Crf` decides the size.
    int Bitrate = 8'000'000;

private:
    friend class TMFWritter;

    void Open(TMp4Sink& sink);
    void Encode();

    TVideoEncoder* FEncoder = nullptr;
};

class TMFWritterAudio : public TMFWritterStream, public TAudioFeed {
private:
    friend class TMFWritter;

    void Open(TMp4Sink& sink);
    void Encode();

    TAudioEncoder* FEncoder = nullptr;
};

/// Used like `TFFmpegWritter`, and reports its failures in the same way.
class TMFWritter {
public:
    /// Whether the encoder takes pictures of that size. Ours takes any that a movie can have.
    static constexpr bool CheckDimensions(int /*width*/, int /*height*/) { return true; }

    /// Only a name that ends in ".mp4" can be initialised.
    explicit TMFWritter(const QString& filename);
    ~TMFWritter();
    TMFWritter(const TMFWritter&) = delete;
    TMFWritter& operator=(const TMFWritter&) = delete;

    TMFWritterVideo& Video() { return FVideo; }
    TMFWritterAudio& Audio() { return FAudio; }
    const QString& Filename() const { return FFilename; }
    const QString& LastError() const { return FLastError; }

    bool Initialize(TFFmpegChannels channels);
    /// One picture, after as many blocks of sound as bring the sound level with it. Without video, one block.
    bool WriteFrame();
    /// Finishes the file. One whose index cannot be moved is still whole, and counts as written.
    bool Commit();

private:
    bool Open(TFFmpegChannels channels);
    void Encode();

    const QString FFilename;
    TMFWritterVideo FVideo;
    TMFWritterAudio FAudio;
    TFFmpegChannels FChannels;
    std::unique_ptr<TMp4Sink> FSink;
    QString FLastError;
};
