#include "media/capture/USoundFeeder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "media/capture/URingBuffer.h"
#include "media/writers/UFFmpegWritter.h"
#include "support/UTestMedia.h"
#include "support/UTestSupport.h"

namespace {

const TSoundFormat kFormat{kTestSampleRate, 2, TSampleFormat::Int16};
// A device hands over its sound in fragments of this length, and the worker feeds about as often.
constexpr int kStepMs = 20;
// The worker's patience with the sound of the last moments is of this order.
constexpr int kPatienceMs = 500;
constexpr int kToTheEnd = -1;
// A device that delivers nothing for this long may have lost sound.
constexpr int kStallMs = 200;

using TSpans = std::vector<std::pair<int, int>>;

int Ms(std::ptrdiff_t samples) {
    return static_cast<int>(std::lround(1000.0 * static_cast<double>(samples) / kTestSampleRate));
}

/// The stretches of silence longer than a millisecond, from and to in whole milliseconds.
TSpans Silences(const std::vector<float>& sound) {
    const auto isLoud = [](float sample) { return std::abs(sample) > 0.05f; };
    TSpans spans;
    for (auto at = sound.begin(); at != sound.end();) {
        const auto quiet = std::find_if_not(at, sound.end(), isLoud);
        at = std::find_if(quiet, sound.end(), isLoud);
        if (at - quiet > kTestSampleRate / 1000) spans.emplace_back(Ms(quiet - sound.begin()), Ms(at - sound.begin()));
    }
    return spans;
}

struct TRecorded {
    std::vector<float> sound;
    /// The clock when the file was finished.
    int finishedAt = 0;
    /// What the ring buffer still held when the session ended.
    int waitingAtEnd = 0;
};

/// A session of `endMs` whose device has delivered `deliveredBy(clock)` ms of a tone by each clock, fed and finished
/// as the worker does, on a clock that moves on a step each time it is read, and whose first sound was captured at
/// `begunMs`, where the device tells. The file that it writes.
TRecorded Record(const std::function<int(int)>& deliveredBy, int endMs, std::optional<int> begunMs = {},
                 bool isLost = false) {
    TRingBuffer ringBuffer(kCaptureBufferSize);
    TFFmpegWritter writter;
    writter.Audio().FollowFeed(kFormat);
    const QString file = ScratchPath("sound.flac");
    EXPECT_TRUE(writter.Initialize(file, {channelAudio})) << writter.LastError();
    const auto zero = std::chrono::steady_clock::now();
    TSoundFeeder feeder(ringBuffer, writter, 0, zero);

    std::int64_t delivered = 0;
    const auto deliver = [&](int clock) {
        std::vector<std::int16_t> samples;
        for (const std::int64_t end = std::int64_t{deliveredBy(clock)} * kTestSampleRate / 1000; delivered < end;
             ++delivered) {
            const double phase = 2 * std::numbers::pi * 400 * static_cast<double>(delivered) / kTestSampleRate;
            samples.insert(samples.end(), 2, static_cast<std::int16_t>(std::lround(16'384 * std::sin(phase))));
        }
        if (begunMs && !samples.empty()) ringBuffer.BeginAt(zero + std::chrono::milliseconds(*begunMs));
        ringBuffer.Write(samples.data(), static_cast<int>(samples.size() * sizeof(std::int16_t)));
    };
    int clock = 0;
    for (; clock < endMs; clock += kStepMs) {
        deliver(clock);
        feeder.Feed(clock);
    }
    const int waitingAtEnd = ringBuffer.CanReadCount();
    const auto now = [&] {
        clock += kStepMs;
        deliver(clock);
        return clock;
    };
    feeder.FinishAt(endMs, now, [&] { return isLost; });
    EXPECT_TRUE(writter.Commit()) << writter.LastError();
    return {DecodeSound(file), clock, waitingAtEnd};
}

TEST(SoundFeeder, SilenceStandsOnlyWhereTheDeviceLostSoundAndLateSoundKeepsItsPlace) {
    constexpr int kEndMs = 1000;
    const struct {
        const char* device;
        std::function<int(int)> deliveredBy;
        std::optional<int> begunMs;
        TSpans silences;
    } cases[] = {
        {"on time", [](int clock) { return clock; }, {}, {}},
        {"60 ms late, up to the end", [](int clock) { return std::max(clock - 60, 0); }, {}, {}},
        {"held up for 400 ms, then all at once",
         [](int clock) { return clock < 700 ? std::min(clock, 300) : clock - 20; },
         {},
         {}},
        {"losing 400 ms near the end",
         [](int clock) { return clock < 700 ? std::min(clock, 300) : clock - 400; },
         {},
         {{300, 700}}},
        {"stopping at 600 ms", [](int clock) { return std::min(clock, 600); }, {}, {{600, kToTheEnd}}},
        // Where the device tells when it captured its first sound, the sound goes there.
        {"capturing from 40 ms on, 20 ms late", [](int clock) { return std::max(clock - 60, 0); }, 40, {{0, 40}}},
        {"handing over 40 ms from before the start", [](int clock) { return clock + 40; }, -40, {}},
    };
    for (const auto& [device, deliveredBy, begunMs, silences] : cases) {
        SCOPED_TRACE(device);
        const TRecorded recorded = Record(deliveredBy, kEndMs, begunMs);
        const std::vector<float>& sound = recorded.sound;
        // Sound is written as it comes, unless it waits to be placed after a gap.
        if (silences.empty()) {
            EXPECT_LT(recorded.waitingAtEnd, kStallMs * kTestSampleRate / 1000 * kFormat.BlockAlign());
        }
        // The file ends with the block that holds the end: FLAC's blocks are 4608 samples long.
        constexpr int kBlock = 4608;
        EXPECT_EQ(std::ssize(sound), (kEndMs * kTestSampleRate / 1000 + kBlock - 1) / kBlock * kBlock);
        TSpans expected = silences;
        for (auto& [from, to] : expected) to = to == kToTheEnd ? Ms(std::ssize(sound)) : to;
        EXPECT_EQ(Silences(sound), expected);
    }
}

TEST(SoundFeeder, TheSoundOfTheLastMomentsIsWaitedForUnlessTheDeviceIsKnownToBeLost) {
    constexpr int kEndMs = 1000;
    // Lost well before the end, and so shortly before it that no stall has been seen yet.
    for (const int lostAt : {600, 900, 950}) {
        SCOPED_TRACE(lostAt);
        const auto stops = [lostAt](int clock) { return std::min(clock, lostAt); };
        const TRecorded stopped = Record(stops, kEndMs);
        const TRecorded lost = Record(stops, kEndMs, {}, true);
        EXPECT_GE(stopped.finishedAt, kEndMs + kPatienceMs);
        EXPECT_LT(lost.finishedAt, kEndMs + kPatienceMs / 2);
        // Both files end alike: what came, then silence to the end of the last block.
        EXPECT_EQ(lost.sound.size(), stopped.sound.size());
        EXPECT_EQ(Silences(lost.sound), Silences(stopped.sound));
    }
}

}  // namespace
