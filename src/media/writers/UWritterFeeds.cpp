#include "media/writers/UWritterFeeds.h"

#include <algorithm>

namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr int kHighestSampleRate = 48'000;

}  // namespace

void TVideoFeed::AllocateBuffer() {
    FBuffer.assign(kBytesPerPixel * Width * Height, 0);
}

QImage TVideoFeed::PullPicture() {
    BufferFeed();
    if (FLentPicture.isNull()) return {Buffer(), Width, Height, QImage::Format_RGB32};
    return std::exchange(FLentPicture, {});
}

void TAudioFeed::FollowFeed(const TSoundFormat& feed) {
    SampleRate = std::min(feed.SampleRate, kHighestSampleRate);
    Channels = FeedChannels = feed.Channels;
    FeedSampleRate = feed.SampleRate;
    FeedSampleFormat = feed.SampleFormat;
}

void TAudioFeed::AllocateBuffer(int samples) {
    FBuffer.assign(static_cast<std::size_t>(samples) * FeedFormat().BlockAlign(), 0);
}

int TAudioFeed::PullBlock() {
    BufferFeed();
    return BufferSize() / FeedFormat().BlockAlign();
}
