#include "recorder/encoding/USoundFeeder.h"

#include <algorithm>

#include "media/capture/URingBuffer.h"
#include "media/writers/UFFmpegWritter.h"

namespace recorder {
namespace {

// A working device delivers every 20 ms, and its sound is never much older than that.
constexpr int kLatencyMs = 100;
constexpr int kStallMs = 200;
// A busy computer delays sound without losing it. What has not come after this long never will.
constexpr int kPatienceMs = 2000;

}  // namespace

TSoundFeeder::TSoundFeeder(TRingBuffer& ringBuffer, TFFmpegWritter& writter, std::int64_t origin)
    : FRingBuffer(ringBuffer), FWritter(writter), FOrigin(BytesIn(origin)) {}

std::int64_t TSoundFeeder::BytesIn(std::int64_t ms) const {
    const TSoundFormat format = FWritter.Audio().FeedFormat();
    return ms * format.SampleRate / 1000 * format.BlockAlign();
}

void TSoundFeeder::Feed(std::int64_t clock, bool isLast) {
    const int waiting = FRingBuffer.CanReadCount();
    const std::int64_t missing = BytesIn(clock) - FPosition - waiting;
    WatchDevice(clock, waiting, missing);
    if (FStalledAt) {
        // What comes after a stall is held back until it is known whether silence belongs before it.
        const bool canWait = !isLast && clock - *FStalledAt < kPatienceMs && waiting < FRingBuffer.CanWriteCount();
        if (canWait) {
            FHeld = waiting;
            return;
        }
        Append(missing, TContent::Silence);
        FStalledAt.reset();
    }
    Append(waiting, TContent::Captured);
    FHeld = 0;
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

void TSoundFeeder::Append(std::int64_t bytes, TContent content) {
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

}  // namespace recorder
