#include "media/capture/USoundFeeder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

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
};

/// A session of `endMs` whose device has delivered `deliveredBy(clock)` ms of a tone by each clock, fed and finished
/// as the worker does, on a clock that moves on a step each time it is read. The file that it writes.
TRecorded Record(const std::function<int(int)>& deliveredBy, int endMs, bool isLost = false) {
    TRingBuffer ringBuffer(kCaptureBufferSize);
    TFFmpegWritter writter;
    writter.Audio().FollowFeed(kFormat);
    const QString file = ScratchPath("sound.flac");
    EXPECT_TRUE(writter.Initialize(file, {channelAudio})) << writter.LastError();
    TSoundFeeder feeder(ringBuffer, writter, 0);

    std::int64_t delivered = 0;
    const auto deliver = [&](int clock) {
        std::vector<std::int16_t> samples;
        for (const std::int64_t end = std::int64_t{deliveredBy(clock)} * kTestSampleRate / 1000; delivered < end;
             ++delivered) {
            const double phase = 2 * std::numbers::pi * 400 * static_cast<double>(delivered) / kTestSampleRate;
            samples.insert(samples.end(), 2, static_cast<std::int16_t>(std::lround(16'384 * std::sin(phase))));
        }
        ringBuffer.Write(samples.data(), static_cast<int>(samples.size() * sizeof(std::int16_t)));
    };
    int clock = 0;
    for (; clock < endMs; clock += kStepMs) {
        deliver(clock);
        feeder.Feed(clock);
    }
    const auto now = [&] {
        clock += kStepMs;
        deliver(clock);
        return clock;
    };
    feeder.FinishAt(endMs, now, [&] { return isLost; });
    EXPECT_TRUE(writter.Commit()) << writter.LastError();
    return {DecodeSound(file), clock};
}

TEST(SoundFeeder, SilenceStandsOnlyWhereTheDeviceLostSoundAndLateSoundKeepsItsPlace) {
    constexpr int kEndMs = 1000;
    const struct {
        const char* device;
        std::function<int(int)> deliveredBy;
        TSpans silences;
    } cases[] = {
        {"on time", [](int clock) { return clock; }, {}},
        {"60 ms late, up to the end", [](int clock) { return std::max(clock - 60, 0); }, {}},
        {"held up for 400 ms, then all at once",
         [](int clock) { return clock < 700 ? std::min(clock, 300) : clock - 20; },
         {}},
        {"losing 400 ms near the end",
         [](int clock) { return clock < 700 ? std::min(clock, 300) : clock - 400; },
         {{300, 700}}},
        {"stopping at 600 ms", [](int clock) { return std::min(clock, 600); }, {{600, kToTheEnd}}},
    };
    for (const auto& [device, deliveredBy, silences] : cases) {
        SCOPED_TRACE(device);
        const std::vector<float> sound = Record(deliveredBy, kEndMs).sound;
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
    const auto stopsAt600 = [](int clock) { return std::min(clock, 600); };
    const TRecorded stopped = Record(stopsAt600, kEndMs);
    const TRecorded lost = Record(stopsAt600, kEndMs, true);
    EXPECT_GE(stopped.finishedAt, kEndMs + kPatienceMs);
    EXPECT_LT(lost.finishedAt, kEndMs + kPatienceMs / 2);
    // Both files end alike: what came, then silence to the end of the last block.
    EXPECT_EQ(lost.sound, stopped.sound);
}

}  // namespace
