#include "media/capture/URingBuffer.h"

#include <algorithm>

namespace {

// Twice what the buffer holds of fragments of 20 ms: a reader that takes none misses only the oldest.
constexpr std::size_t kMaxMarks = 800;

}  // namespace

void TRingBuffer::Reset() {
    std::ranges::fill(FMemory, std::byte{});
    FReadPosition = FWritePosition = FCanReadCount = 0;
    FWritten = 0;
    FMarks.clear();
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
    FWritten += count;
    return count;
}

int TRingBuffer::WriteAt(const void* buffer, int count, TTime captured) {
    BeginAt(captured);
    const std::int64_t first = FWritten;
    // Not the override: a shared buffer holds its lock already.
    const int stored = TRingBuffer::Write(buffer, count);
    // A block that found no room leaves no byte to mark; the next one stored keeps the moment of its own block.
    if (stored > 0) FMarks.push_back({first, captured});
    if (FMarks.size() > kMaxMarks) FMarks.pop_front();
    return stored;
}

std::vector<TRingBuffer::TMark> TRingBuffer::TakeMarks() {
    const std::int64_t read = FWritten - FCanReadCount;
    std::vector<TMark> marks;
    marks.reserve(FMarks.size());
    for (const TWrittenMark& mark : FMarks) marks.push_back({mark.Byte - read, mark.Captured});
    FMarks.clear();
    return marks;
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

int TRingBufferThread::WriteAt(const void* buffer, int count, TTime captured) {
    const std::scoped_lock lock(FMutex);
    return TRingBuffer::WriteAt(buffer, count, captured);
}

std::vector<TRingBuffer::TMark> TRingBufferThread::TakeMarks() {
    const std::scoped_lock lock(FMutex);
    return TRingBuffer::TakeMarks();
}
