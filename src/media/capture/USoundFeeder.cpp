#include "media/capture/USoundFeeder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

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
// The moments of a device's blocks jitter by a few milliseconds with the server's timing updates and a busy computer.
// Their mean over a second is steady, and within this much of it the sound of a steady device is never moved.
constexpr int kSmoothingMs = 1000;
constexpr int kDriftToleranceMs = 10;
// A device whose clock runs 20 to 100 parts per million apart from ours strays a few milliseconds a minute. A step
// this small, this far from the last one, is not heard, and still follows a device 10,000 parts per million apart.
constexpr int kDriftStepMs = 1;
constexpr int kDriftStepSpacingMs = 100;

}  // namespace

TSoundFeeder::TSoundFeeder(TRingBuffer& ringBuffer, TFFmpegWritter& writter, std::int64_t origin, TTime zero)
    : FRingBuffer(ringBuffer), FWritter(writter), FOrigin(BytesIn(origin)), FZero(zero) {}

std::int64_t TSoundFeeder::BytesIn(std::int64_t ms) const {
    const TSoundFormat format = FWritter.Audio().FeedFormat();
    return ms * format.SampleRate / 1000 * format.BlockAlign();
}

std::int64_t TSoundFeeder::PositionAt(TTime moment) const {
    const TSoundFormat format = FWritter.Audio().FeedFormat();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(moment - FZero).count();
    return us * format.SampleRate / 1'000'000 * format.BlockAlign();
}

void TSoundFeeder::Feed(std::int64_t clock, bool isLast) {
    const int waiting = FRingBuffer.CanReadCount();
    // The beginning is known before the first byte can be read, and so is the mark of every byte that waits.
    Place();
    TakeMarks();
    const std::int64_t missing = BytesIn(clock) - FPosition - waiting;
    WatchDevice(clock, waiting, missing);
    if (FStalledAt) {
        // What comes after a stall is held back until it is known whether silence belongs before it.
        const bool canWait = !isLast && clock - *FStalledAt < kPatienceMs && waiting < FRingBuffer.CanWriteCount();
        if (canWait) {
            FHeld = waiting;
            return;
        }
        Append(std::min(Gap(missing), Room()), TContent::Silence);
        // The silence stands for the gap already, which the moments from before it know nothing of.
        ForgetMoments();
        FStalledAt.reset();
    }
    FHeld = static_cast<int>(waiting - Take(waiting));
}

std::int64_t TSoundFeeder::Gap(std::int64_t missing) const {
    // Sound that waits is handed over some tens of milliseconds after it was captured, which the clock alone would
    // count as part of the gap.
    if (FMarks.empty() || FMarks.front().Byte != FTaken) return missing;
    const std::int64_t blockAlign = FWritter.Audio().FeedFormat().BlockAlign();
    // Where the moments of the blocks before the gap lay from their sound, those after it lie too.
    const std::int64_t settled = std::llround(FSettledError.value_or(0) / static_cast<double>(blockAlign)) * blockAlign;
    // The sound cannot have been captured after the clock: a moment that says so would make the silence too long.
    return std::clamp<std::int64_t>(PositionAt(FMarks.front().Captured) + settled - FPosition, 0, missing);
}

void TSoundFeeder::Place() {
    const std::optional<TTime> began = FRingBuffer.Began();
    if (FIsPlaced || !began) return;
    FIsPlaced = true;
    const std::int64_t start = PositionAt(*began);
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
        TakeMarks();
        Take(FRingBuffer.CanReadCount());
        Append(Room(), TContent::Silence);
    }
    Finish(now());
}

void TSoundFeeder::TakeMarks() {
    for (const TRingBuffer::TMark& mark : FRingBuffer.TakeMarks()) {
        FMarks.push_back({FTaken + mark.Ahead, mark.Captured});
    }
}

std::int64_t TSoundFeeder::Take(std::int64_t available) {
    const std::int64_t first = FTaken;
    for (std::int64_t left = available; left > 0; left = available - (FTaken - first)) {
        if (FLeftOut > 0) {
            const std::int64_t count = std::min(FLeftOut, left);
            LeaveOut(count);
            FLeftOut -= count;
            continue;
        }
        Follow();
        if (FLeftOut > 0) continue;
        if (Room() <= 0) break;
        // A block's bytes are written up to the next block, whose moment may move what follows.
        const std::int64_t toNextBlock = FMarks.empty() ? left : FMarks.front().Byte - FTaken;
        Append(std::min({left, toNextBlock, Room()}), TContent::Captured);
    }
    return FTaken - first;
}

void TSoundFeeder::Follow() {
    bool isMarked = false;
    for (; !FMarks.empty() && FMarks.front().Byte <= FTaken; FMarks.pop_front()) {
        const TMark& mark = FMarks.front();
        FRecent.push_back({mark.Byte, PositionAt(mark.Captured) - mark.Byte});
        FRecentSum += FRecent.back().Shift;
        isMarked = true;
    }
    if (!isMarked) return;
    // The oldest block kept is the newest of those a second or more back.
    const std::int64_t smoothing = BytesIn(kSmoothingMs);
    while (FRecent.size() > 1 && FRecent[1].Byte <= FRecent.back().Byte - smoothing) {
        FRecentSum -= FRecent.front().Shift;
        FRecent.pop_front();
    }
    const bool isSmooth = FRecent.front().Byte <= FRecent.back().Byte - smoothing;
    if (!isSmooth || (FLastStep && FTaken - *FLastStep < BytesIn(kDriftStepSpacingMs))) return;

    // Above 0 where the sound lies later in the file than its moments say.
    const double error =
        static_cast<double>(FPosition - FTaken) - static_cast<double>(FRecentSum) / static_cast<double>(FRecent.size());
    // The first block's moment places the sound, and an outside recorder agrees with that place; the moments of the
    // later blocks, once the server's timing has settled, can lie a steady few milliseconds from it. Only a change
    // from where they first lay is the device's clock running apart.
    if (!FSettledError) {
        FSettledError = error;
        return;
    }
    const double drift = error - *FSettledError;
    const auto tolerance = static_cast<double>(BytesIn(kDriftToleranceMs));
    if (drift > tolerance) {
        FLeftOut = BytesIn(kDriftStepMs);
    } else if (drift < -tolerance) {
        Append(std::min(BytesIn(kDriftStepMs), Room()), TContent::Silence);
    } else {
        return;
    }
    FLastStep = FTaken;
}

void TSoundFeeder::ForgetMoments() {
    FRecent.clear();
    FRecentSum = 0;
}

void TSoundFeeder::LeaveOut(std::int64_t bytes) {
    std::vector<std::byte> left(static_cast<std::size_t>(bytes));
    FRingBuffer.Read(left.data(), static_cast<int>(bytes));
    FTaken += bytes;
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
            FTaken += count;
        } else {
            std::fill_n(audio.Buffer() + FFilled, count, 0);
        }
        FPosition += count;
        if (isKept) FFilled = (FFilled + count) % audio.BufferSize();
        if (isKept && FFilled == 0) FWritter.WriteStream(audio);
    }
}
