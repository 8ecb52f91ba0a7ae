#include "media/capture/URingBuffer.h"

#include <algorithm>

void TRingBuffer::Reset() {
    std::ranges::fill(FMemory, std::byte{});
    FReadPosition = FWritePosition = FCanReadCount = 0;
    FBegan = kNotBegun;
}

std::optional<TRingBuffer::TTime> TRingBuffer::Began() const {
    const TTime::rep began = FBegan;
    if (began == kNotBegun) return std::nullopt;
    return TTime(TTime::duration(began));
}

void TRingBuffer::BeginAt(TTime captured) {
    TTime::rep notBegun = kNotBegun;
    FBegan.compare_exchange_strong(notBegun, captured.time_since_epoch().count());
}

int TRingBuffer::Write(const void* buffer, int count) {
    count = std::min(count, Size() - FCanReadCount);
    if (count <= 0) return 0;
    const auto* bytes = static_cast<const std::byte*>(buffer);
    const int beforeEnd = std::min(count, Size() - FWritePosition);
    std::copy_n(bytes, beforeEnd, FMemory.data() + FWritePosition);
    std::copy_n(bytes + beforeEnd, count - beforeEnd, FMemory.data());
    FWritePosition = (FWritePosition + count) % Size();
    FCanReadCount += count;
    return count;
}

int TRingBuffer::Read(void* buffer, int count) {
    count = std::min(count, FCanReadCount);
    if (count <= 0) return 0;
    auto* bytes = static_cast<std::byte*>(buffer);
    const int beforeEnd = std::min(count, Size() - FReadPosition);
    std::copy_n(FMemory.data() + FReadPosition, beforeEnd, bytes);
    std::copy_n(FMemory.data(), count - beforeEnd, bytes + beforeEnd);
    FReadPosition = (FReadPosition + count) % Size();
    FCanReadCount -= count;
    return count;
}

int TRingBufferThread::CanReadCount() const {
    const std::scoped_lock lock(FMutex);
    return TRingBuffer::CanReadCount();
}

void TRingBufferThread::Reset() {
    const std::scoped_lock lock(FMutex);
    TRingBuffer::Reset();
}

int TRingBufferThread::Write(const void* buffer, int count) {
    const std::scoped_lock lock(FMutex);
    return TRingBuffer::Write(buffer, count);
}

int TRingBufferThread::Read(void* buffer, int count) {
    const std::scoped_lock lock(FMutex);
    return TRingBuffer::Read(buffer, count);
}
