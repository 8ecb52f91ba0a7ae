#include "media/reader/UFFmpegPacketQueue.h"

namespace {

// About a second of either stream. By size alone, a thin one would have most of a large file read ahead for it.
constexpr std::size_t kCountLimit = 40;

}  // namespace

void TFFmpegPacketQueue::Put(TPacket packet) {
    const std::scoped_lock lock(FMutex);
    FSize += packet->size;
    FPackets.push_back(std::move(packet));
    FChanged.notify_all();
}

TPacket TFFmpegPacketQueue::Get(bool wait) {
    std::unique_lock lock(FMutex);
    if (wait) FChanged.wait(lock, [this] { return !FPackets.empty() || FEof || !FFilling; });
    if (FPackets.empty()) return nullptr;

    TPacket packet = std::move(FPackets.front());
    FPackets.pop_front();
    FSize -= packet->size;
    FChanged.notify_all();
    return packet;
}

void TFFmpegPacketQueue::Flush() {
    const std::scoped_lock lock(FMutex);
    FPackets.clear();
    FSize = 0;
    FEof = false;
    FChanged.notify_all();
}

void TFFmpegPacketQueue::SetEof() {
    const std::scoped_lock lock(FMutex);
    FEof = true;
    FChanged.notify_all();
}

bool TFFmpegPacketQueue::Exhausted() const {
    const std::scoped_lock lock(FMutex);
    return FEof && FPackets.empty();
}

void TFFmpegPacketQueue::SetFilling(bool filling) {
    const std::scoped_lock lock(FMutex);
    FFilling = filling;
    FChanged.notify_all();
}

bool TFFmpegPacketQueue::Filling() const {
    const std::scoped_lock lock(FMutex);
    return FFilling;
}

bool TFFmpegPacketQueue::WaitForRoom() {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return !FFilling || (!FEof && !IsFull()); });
    return FFilling;
}

bool TFFmpegPacketQueue::IsFull() const {
    return FSize > FSizeLimit || FPackets.size() >= kCountLimit;
}
