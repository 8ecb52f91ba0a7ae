#include "media/capture/USoundFeeder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>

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

// The device's second channel numbers its samples, so that where each one went shows in the file.
constexpr int kNumbering = 30'000;

/// When a device tells that its sound was captured.
struct TMoments {
    /// Of its first block only, as a device that tells nothing more.
    std::optional<double> begunMs;
    /// Of every block: the moment of the sample that many ms into the device's sound.
    std::function<double(double)> capturedAt;
};

/// A block's first sample, and when it was captured.
struct TMarked {
    std::int64_t sample = 0;
    double capturedMs = 0;
};

struct TRecorded {
    std::vector<float> sound;
    /// The second channel.
    std::vector<float> numbers;
    /// The clock when the file was finished.
    int finishedAt = 0;
    /// What the ring buffer still held when the session ended.
    int waitingAtEnd = 0;
    std::vector<TMarked> marked;
};

/// A session of `endMs` whose device has delivered `deliveredBy(clock)` ms of a tone by each clock, fed and finished
/// as the worker does, on a clock that moves on a step each time it is read, and which tells the `moments` of its
/// sound. The file that it writes.
TRecorded Record(const std::function<int(int)>& deliveredBy, int endMs, const TMoments& moments = {},
                 bool isLost = false) {
    TRingBuffer ringBuffer(kCaptureBufferSize);
    TFFmpegWritter writter;
    writter.Audio().FollowFeed(kFormat);
    const QString file = ScratchPath("sound.flac");
    EXPECT_TRUE(writter.Initialize(file, {channelAudio})) << writter.LastError();
    const auto zero = std::chrono::steady_clock::now();
    TSoundFeeder feeder(ringBuffer, writter, 0, zero);

    std::vector<TMarked> marked;
    std::int64_t delivered = 0;
    const auto deliver = [&](int clock) {
        const std::int64_t first = delivered;
        std::vector<std::int16_t> samples;
        for (const std::int64_t end = std::int64_t{deliveredBy(clock)} * kTestSampleRate / 1000; delivered < end;
             ++delivered) {
            const double phase = 2 * std::numbers::pi * 400 * static_cast<double>(delivered) / kTestSampleRate;
            samples.push_back(static_cast<std::int16_t>(std::lround(16'384 * std::sin(phase))));
            samples.push_back(static_cast<std::int16_t>(delivered % kNumbering + 1));
        }
        const int bytes = static_cast<int>(samples.size() * sizeof(std::int16_t));
        if (samples.empty()) return;
        if (moments.capturedAt) {
            const double ms = moments.capturedAt(1000.0 * static_cast<double>(first) / kTestSampleRate);
            marked.push_back({first, ms});
            ringBuffer.WriteAt(samples.data(), bytes, zero + std::chrono::microseconds(std::llround(ms * 1000)));
            return;
        }
        if (moments.begunMs) {
            ringBuffer.BeginAt(zero + std::chrono::microseconds(std::llround(*moments.begunMs * 1000)));
        }
        ringBuffer.Write(samples.data(), bytes);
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
    return {DecodeSound(file), DecodeSound(file, 1), clock, waitingAtEnd, std::move(marked)};
}

/// Where in the file each of the device's samples lies, from the number that it carries; -1 for one left out.
std::vector<std::ptrdiff_t> PlacesOfSamples(const std::vector<float>& numbers) {
    std::vector<std::ptrdiff_t> places(numbers.size() * 2, -1);
    for (std::ptrdiff_t at = 0; at < std::ssize(numbers); ++at) {
        const long number = std::lround(numbers[at] * 32'768) - 1;
        if (number < 0) continue;
        // Of the samples with that number, the one nearest to its place.
        const std::ptrdiff_t round = (at - number + kNumbering / 2) / kNumbering;
        const std::ptrdiff_t sample = round * kNumbering + number;
        if (sample >= 0 && sample < std::ssize(places)) places[sample] = at;
    }
    return places;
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
        const TRecorded recorded = Record(deliveredBy, kEndMs, {begunMs});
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

// A device's clock that runs 1,000 parts per million apart from ours, ten times what a poor one does.
constexpr double kDrift = 1e-3;
// The sound stays this near where its moments lay over the first second, and is moved a step at a time.
constexpr double kToleranceMs = 10;
constexpr double kCorrectionStepMs = 1;
constexpr double kSettlingMs = 1000;

std::int64_t FileLength(std::int64_t endMs) {
    // The file ends with the block that holds the end: FLAC's blocks are 4608 samples long.
    constexpr std::int64_t kBlock = 4608;
    return (endMs * kTestSampleRate / 1000 + kBlock - 1) / kBlock * kBlock;
}

TEST(SoundFeeder, EveryBlockStaysNearItsMomentFromADeviceWhoseClockRunsApart) {
    constexpr int kEndMs = 60'000;
    const struct {
        const char* device;
        double rate;
    } cases[] = {{"slow", 1 - kDrift}, {"fast", 1 + kDrift}};
    for (const auto& [device, rate] : cases) {
        SCOPED_TRACE(device);
        const auto deliveredBy = [rate](int clock) { return static_cast<int>(clock * rate); };
        const TRecorded recorded = Record(deliveredBy, kEndMs, {.capturedAt = [rate](double ms) { return ms / rate; }});
        EXPECT_EQ(std::ssize(recorded.sound), FileLength(kEndMs));
        // Nothing is heard of the steps: no silence longer than one.
        for (const auto& [from, to] : Silences(recorded.sound)) EXPECT_LE(to - from, kCorrectionStepMs + 1) << from;

        const std::vector<std::ptrdiff_t> places = PlacesOfSamples(recorded.numbers);
        const std::vector<TMarked>& marked = recorded.marked;
        ASSERT_GT(marked.size(), 2'000u);
        double worstMs = 0;
        for (std::size_t i = 0; i + 1 < marked.size(); ++i) {
            // The block's last sample that is in the file, a step may have left out others.
            std::int64_t last = marked[i + 1].sample - 1;
            while (last > marked[i].sample && places[last] < 0) --last;
            if (places[last] < 0 || places[last] >= FileLength(kEndMs)) continue;
            const double placedMs =
                1000.0 * static_cast<double>(places[last] - (last - marked[i].sample)) / kTestSampleRate;
            worstMs = std::max(worstMs, std::abs(placedMs - marked[i].capturedMs));
        }
        // Over the first second the device has strayed by up to a millisecond already.
        EXPECT_LE(worstMs, kToleranceMs + kCorrectionStepMs + kDrift * kSettlingMs);
    }
}

TEST(SoundFeeder, TheMomentsOfASteadyDeviceLeaveItsFileAsItsFirstMomentPlacesIt) {
    const auto jitter = [](double ms) {
        std::minstd_rand random(static_cast<unsigned>(std::lround(ms)) + 1);
        return ms + std::uniform_real_distribution<double>(-6, 6)(random);
    };
    const auto steady = [](double ms) { return ms; };
    const struct {
        const char* device;
        int endMs;
        std::function<int(int)> deliveredBy;
        std::function<double(double)> capturedAt;
        TSpans silences;
    } cases[] = {
        {"on time, its moments jittering by 6 ms", 30'000, [](int clock) { return clock; }, jitter, {}},
        // The first block's moment comes before the server's timing has settled; the later ones lie steadily apart.
        {"on time, its later moments a steady 15 ms earlier than its first",
         10'000,
         [](int clock) { return clock; },
         [](double ms) { return ms == 0 ? ms : ms - 15; },
         {}},
        {"held up for 400 ms, then all at once",
         6'000,
         [](int clock) { return clock < 3700 ? std::min(clock, 3300) : clock - 20; },
         steady,
         {}},
        // The silence stands for the gap, and the moments after it agree.
        {"losing 400 ms",
         6'000,
         [](int clock) { return clock < 3700 ? std::min(clock, 3300) : clock - 400; },
         [](double ms) { return ms < 3300 ? ms : ms + 400; },
         {{3300, 3700}}},
    };
    for (const auto& [device, endMs, deliveredBy, capturedAt, silences] : cases) {
        SCOPED_TRACE(device);
        const TRecorded marked = Record(deliveredBy, endMs, {.capturedAt = capturedAt});
        const TRecorded begun = Record(deliveredBy, endMs, {.begunMs = capturedAt(0)});
        EXPECT_EQ(std::ssize(marked.sound), FileLength(endMs));
        EXPECT_EQ(Silences(marked.sound), silences);
        EXPECT_TRUE(marked.numbers == begun.numbers && marked.sound == begun.sound);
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

TEST(SoundFeeder, SoundAfterAGapOrALateStartGoesWhereItsMomentsSay) {
    // A device hands its sound over this long after it captured it, as a microphone does.
    constexpr int kHandOverMs = 40;
    const auto late = [](int clock) { return std::max(clock - kHandOverMs, 0); };
    const struct {
        const char* device;
        std::function<int(int)> deliveredBy;
        std::function<double(double)> capturedAt;
        TSpans silences;
    } cases[] = {
        {"losing 400 ms",
         [&](int clock) { return clock < 3700 + kHandOverMs ? std::min(late(clock), 3300) : late(clock) - 400; },
         [](double ms) { return ms < 3300 ? ms : ms + 400; },
         {{3300, 3700}}},
        // The gap is measured from where the moments lay before it, not from the moments themselves.
        {"losing 400 ms, its moments after the first a steady 15 ms early",
         [&](int clock) { return clock < 3700 + kHandOverMs ? std::min(late(clock), 3300) : late(clock) - 400; },
         [](double ms) { return ms == 0     ? ms
                                : ms < 3300 ? ms - 15
                                            : ms + 400 - 15; },
         {{3300, 3700}}},
        // Its first sound comes only after the feeder has given up waiting for it.
        {"beginning to capture at 2500 ms",
         [&](int clock) { return std::max(late(clock) - 2500, 0); },
         [](double ms) { return ms + 2500; },
         {{0, 2500}}},
    };
    for (const auto& [device, deliveredBy, capturedAt, silences] : cases) {
        SCOPED_TRACE(device);
        const TRecorded recorded = Record(deliveredBy, 6'000, {.capturedAt = capturedAt});
        EXPECT_EQ(Silences(recorded.sound), silences);
    }
}

}  // namespace
