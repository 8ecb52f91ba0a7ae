#include "media/resources/UVResourceVideo.h"

#include "foundation/bus/UUtilsBroadcast.h"

TVResourceVideo::~TVResourceVideo() {
    EndThread();
}

bool TVResourceVideo::Open(const QString& fileName) {
    return FReader.Open(fileName, {channelVideo, channelAudio});
}

TVFrameBinding TVResourceVideo::BindUpdateBitmap(std::function<void()> updateBitmap) {
    TVFrameBinding binding = std::make_shared<const std::function<void()>>(std::move(updateBitmap));
    FUpdateBitmap = binding;
    return binding;
}

void TVResourceVideo::Seek(std::int64_t target) {
    const std::scoped_lock lock(FTargetMutex);
    if (!FRunning && !FReader.NeedVideoSeek(target)) return;
    FTarget = target;
    // The thread gives up under the same lock, so it either sees this target or has left room for a new thread.
    if (!std::exchange(FRunning, true)) FThread = std::jthread([this] { SeekTargets(); });
}

void TVResourceVideo::SeekTargets() {
    while (const std::optional<std::int64_t> target = TakeTarget()) {
        // One notice serves all the frames that come before the main thread gets to it.
        if (FReader.Seek(*target) && !FFrameOnItsWay.exchange(true)) FInbox.Post([this] { FrameArrived(); });
    }
}

std::optional<std::int64_t> TVResourceVideo::TakeTarget() {
    const std::scoped_lock lock(FTargetMutex);
    FRunning = FTarget.has_value();
    return std::exchange(FTarget, std::nullopt);
}

void TVResourceVideo::FrameArrived() {
    if (!FFrameOnItsWay.exchange(false)) return;
    Tag = 1;
    UpdateBitmap();
    Broadcast(messageUpdateSurface);
}

void TVResourceVideo::UpdateBitmap() const {
    if (const TVFrameBinding handler = FUpdateBitmap.lock(); handler && *handler) (*handler)();
}

void TVResourceVideo::StopSeeking() {
    EndThread();
    if (FFrameOnItsWay.exchange(false)) UpdateBitmap();
}

void TVResourceVideo::EndThread() {
    std::unique_lock lock(FTargetMutex);
    FTarget.reset();
    std::jthread ending = std::move(FThread);
    lock.unlock();
    if (ending.joinable()) ending.join();
}

bool TVResourceVideo::Seeking() const {
    const std::scoped_lock lock(FTargetMutex);
    return FRunning || FFrameOnItsWay;
}
