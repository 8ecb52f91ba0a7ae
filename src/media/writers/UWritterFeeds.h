// The side of a writer's streams that their producer sees: the settings, and the buffer it fills when asked.
// Both writers have the same, so a producer need not know which one it serves.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "platform/base/UEvent.h"
#include "platform/sound/USoundFormat.h"

class TWritterFeed {
public:
    /// Exists once the writer is initialised. It starts as zeros, and the writer never changes it.
    std::uint8_t* Buffer() { return FBuffer.data(); }
    int BufferSize() const { return static_cast<int>(FBuffer.size()); }

    /// Called before each picture or block of sound is taken, on the thread that asked for the write.
    TEvent<> BufferFeed;

protected:
    std::vector<std::uint8_t> FBuffer;
};

/// The buffer holds a BGRA picture, top row first, without padding.
class TVideoFeed : public TWritterFeed {
public:
    /// The next frame is read from this 32-bit picture in place of the buffer, which saves copying it there.
    /// The writer lets go of it before the write returns.
    void LendPicture(const QImage& picture) { FLentPicture = picture; }

    /// The quality, from 0 (worst) to 1 (best).
    float Crf = 0.7f;
    int Width = 800;
    int Height = 600;
    int FrameRate = 30;

protected:
    void AllocateBuffer();
    QImage PullPicture();

private:
    QImage FLentPicture;
};

/// The buffer holds one block of interleaved samples in the feed's format.
class TAudioFeed : public TWritterFeed {
public:
    TSoundFormat FeedFormat() const { return {FeedSampleRate, FeedChannels, FeedSampleFormat}; }
    int FeedBytesPerSec() const { return FeedFormat().BytesPerSec(); }
    /// Takes that format for the feed, and encodes it with its own channels and rate, up to 48 kHz.
    void FollowFeed(const TSoundFormat& feed);

    // What the file stores.
    int SampleRate = 48'000;
    int Channels = 2;

    int FeedSampleRate = 48'000;
    int FeedChannels = 2;
    TSampleFormat FeedSampleFormat = TSampleFormat::Float;

protected:
    /// `samples` per channel.
    void AllocateBuffer(int samples);
    /// The samples per channel that the buffer then holds.
    int PullBlock();
};
