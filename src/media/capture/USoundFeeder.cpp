#include "media/capture/USoundFeeder.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "media/capture/URingBuffer.h"
#include "media/writers/UFFmpegWritter.h"

namespace {

// A working device delivers every 20 ms, and its sound is never much older than that.
constexpr int kLatencyMs = 100;
constexpr int kStallMs = 200;
// A busy computer delays sound without losing it. What has not come after this long never will.
constexpr int kPatienceMs = 2000;
// The sound of the last moments reaches its ring buffer some 20 to 60 ms after them, later on a busy computer.
// What has not come after this long is a device that stopped delivering, and silence takes its place.
constexpr int kLastSoundPatienceMs = 500;
// A fragment of sound is 20 ms long, so looking this often adds little to the stop.
constexpr std::chrono::milliseconds kLastSoundPoll{5};

}  // namespace

TSoundFeeder::TSoundFeeder(TRingBuffer& ringBuffer, TFFmpegWritter& writter, std::int64_t origin, TTime zero)
    : FRingBuffer(ringBuffer), FWritter(writter), FOrigin(BytesIn(origin)), FZero(zero) {}

std::int64_t TSoundFeeder::BytesIn(std::int64_t ms) const {
    const TSoundFormat format = FWritter.Audio().FeedFormat();
    return ms * format.SampleRate / 1000 * format.BlockAlign();
}

void TSoundFeeder::Feed(std::int64_t clock, bool isLast) {
    const int waiting = FRingBuffer.CanReadCount();
    // The beginning is known before the first byte can be read.
    Place();
    const std::int64_t missing = BytesIn(clock) - FPosition - waiting;
    WatchDevice(clock, waiting, missing);
    if (FStalledAt) {
        // What comes after a stall is held back until it is known whether silence belongs before it.
        const bool canWait = !isLast && clock - *FStalledAt < kPatienceMs && waiting < FRingBuffer.CanWriteCount();
        if (canWait) {
            FHeld = waiting;
            return;
        }
        Append(std::min(missing, Room()), TContent::Silence);
        FStalledAt.reset();
    }
    const std::int64_t taken = std::min<std::int64_t>(waiting, Room());
    Append(taken, TContent::Captured);
    FHeld = static_cast<int>(waiting - taken);
}

void TSoundFeeder::Place() {
    const std::optional<TTime> began = FRingBuffer.Began();
    if (FIsPlaced || !began) return;
    FIsPlaced = true;
    const TSoundFormat format = FWritter.Audio().FeedFormat();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(*began - FZero).count();
    const std::int64_t start = us * format.SampleRate / 1'000'000 * format.BlockAlign();
    if (start > 0) {
        Append(std::min(start, Room()), TContent::Silence);
    } else {
        FPosition = start;
    }
}

std::int64_t TSoundFeeder::EndOfLastBlock() const {
    if (!FEnd) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t blockSize = FWritter.Audio().BufferSize();
    // The block being filled began that many bytes back; nothing before the origin is kept.
    const std::int64_t blockStart = std::max(FPosition, FOrigin) - FFilled;
    const std::int64_t end = std::max({BytesIn(*FEnd), FPosition, FOrigin});
    return blockStart + (end - blockStart + blockSize - 1) / blockSize * blockSize;
}

void TSoundFeeder::WatchDevice(std::int64_t clock, int waiting, std::int64_t missing) {
    if (waiting > FHeld) FLastDelivery = clock;
    if (missing <= BytesIn(kLatencyMs)) {
        FStalledAt.reset();
    } else if (!FStalledAt && clock - FLastDelivery >= kStallMs) {
        FStalledAt = clock;
    }
}

void TSoundFeeder::Finish(std::int64_t clock) {
    Feed(clock, true);
    TFFmpegWritterAudio& audio = FWritter.Audio();
    // A stream without a single block cannot be read.
    if (FFilled == 0 && audio.NextPts() > 0) return;
    std::fill(audio.Buffer() + FFilled, audio.Buffer() + audio.BufferSize(), 0);
    FWritter.WriteStream(audio);
}

void TSoundFeeder::FinishAt(std::int64_t end, const std::function<std::int64_t()>& now,
                            const std::function<bool()>& isLost) {
    End(end);
    const std::int64_t giveUp = now() + kLastSoundPatienceMs;
    while (!HasEnded() && !isLost() && now() < giveUp) {
        std::this_thread::sleep_for(kLastSoundPoll);
        Feed(now());
    }
    // A lost device brings nothing more, however soon before the end it went: what it brought is kept, and silence
    // stands for the rest, so that the file keeps its length.
    if (isLost()) {
        Append(std::min<std::int64_t>(FRingBuffer.CanReadCount(), Room()), TContent::Captured);
        Append(Room(), TContent::Silence);
    }
    Finish(now());
}

void TSoundFeeder::Append(std::int64_t bytes, TContent content) {
    // Silence that was written while no sound came decides the place of what comes after it.
    if (bytes > 0) FIsPlaced = true;
    TFFmpegWritterAudio& audio = FWritter.Audio();
    for (const std::int64_t end = FPosition + bytes; FPosition < end;) {
        const bool isKept = FPosition >= FOrigin;
        const std::int64_t wanted = (isKept ? end : std::min(end, FOrigin)) - FPosition;
        const auto count = static_cast<int>(std::min<std::int64_t>(wanted, audio.BufferSize() - FFilled));
        if (content == TContent::Captured) {
            FRingBuffer.Read(audio.Buffer() + FFilled, count);
        } else {
            std::fill_n(audio.Buffer() + FFilled, count, 0);
        }
        FPosition += count;
        if (isKept) FFilled = (FFilled + count) % audio.BufferSize();
        if (isKept && FFilled == 0) FWritter.WriteStream(audio);
    }
}
