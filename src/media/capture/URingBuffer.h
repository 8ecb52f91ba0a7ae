// A first-in first-out buffer of bytes with a fixed capacity, which carries sound from a capture to an encoder.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

/// Eight seconds of 16-bit stereo sound at 48 kHz.
constexpr int kCaptureBufferSize = 1'536'000;

class TRingBuffer {
public:
    using TTime = std::chrono::steady_clock::time_point;

    explicit TRingBuffer(int buffSize) : FMemory(buffSize) {}
    virtual ~TRingBuffer() = default;

    virtual int CanReadCount() const { return FCanReadCount; }
    int CanWriteCount() const { return Size() - CanReadCount(); }

    virtual void Reset();
    /// The number of bytes stored. What does not fit is dropped; nothing that waits is overwritten.
    virtual int Write(const void* buffer, int count);
    /// The number of bytes copied: at most those that wait.
    virtual int Read(void* buffer, int count);

    /// Where a block of sound begins, and when it was captured.
    struct TMark {
        /// Bytes from the next one to be read; below 0 for a byte that has been read already.
        std::int64_t Ahead = 0;
        TTime Captured;
    };
    /// `BeginAt`, then `Write` of a block whose first byte was captured then, which is marked when it is stored.
    virtual int WriteAt(const void* buffer, int count, TTime captured);
    /// The marks made since the last call, oldest first. The oldest are let go when nobody takes them.
    virtual std::vector<TMark> TakeMarks();

    /// When the first sound written since `Reset` was captured, which its writer says before it writes. Serves any
    /// thread: it is known once a byte can be read.
    std::optional<TTime> Began() const;
    /// Only the first call since `Reset` counts.
    void BeginAt(TTime captured);

private:
    static constexpr TTime::rep kNotBegun = TTime::min().time_since_epoch().count();

    /// The marked byte and its moment, counting the bytes written since `Reset`.
    struct TWrittenMark {
        std::int64_t Byte = 0;
        TTime Captured;
    };

    int Size() const { return static_cast<int>(FMemory.size()); }

    std::atomic<TTime::rep> FBegan = kNotBegun;

    std::vector<std::byte> FMemory;
    int FReadPosition = 0;
    int FWritePosition = 0;
    int FCanReadCount = 0;
    /// Since `Reset`.
    std::int64_t FWritten = 0;
    std::deque<TWrittenMark> FMarks;
};

/// The ring buffer that threads may share.
class TRingBufferThread : public TRingBuffer {
public:
    using TRingBuffer::TRingBuffer;

    int CanReadCount() const override;
    void Reset() override;
    int Write(const void* buffer, int count) override;
    int Read(void* buffer, int count) override;
    int WriteAt(const void* buffer, int count, TTime captured) override;
    std::vector<TMark> TakeMarks() override;

private:
    mutable std::mutex FMutex;
};
