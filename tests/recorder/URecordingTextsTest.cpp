#include "recorder/window/URecordingTexts.h"

#include "support/UTestSupport.h"

namespace recorder {
namespace {

TEST(RecordingTexts, ShowHoursOnlyWhenThereAreAnyAndMillisecondsOnlyBelowASecond) {
    const struct {
        std::int64_t ms;
        int sessions;
        const char* text;
    } cases[] = {{0, 1, "00:00:000"},
                 {250, 1, "00:00:250"},
                 {999, 2, "00:00:999, 2 sessions"},
                 {1000, 1, "00:01"},
                 {40'000, 2, "00:40, 2 sessions"},
                 {59 * 60'000 + 59'999, 1, "59:59"},
                 {3'723'000, 1, "01:02:03"},
                 {3'600'000, 3, "01:00:00, 3 sessions"},
                 {100LL * 3'600'000, 1, "100:00:00"}};
    for (const auto& [ms, sessions, text] : cases) EXPECT_EQ(DurationText(ms, sessions), text) << ms;
}

TEST(RecordingTexts, TheClockStartsAgainAfterADay) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {61, "00:01:01"}, {86'399, "23:59:59"}, {86'400, "00:00:00"}, {90'061, "01:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

}  // namespace
}  // namespace recorder
