#include "foundation/math/UUtilsTime.h"

#include "support/UTestSupport.h"

TEST(TimeTexts, ShowOnlyThePartsThatEachFormNeeds) {
    const struct {
        int ms;
        const char *full, *seconds, *brief, *hms, *duration;
    } cases[] = {
        {50, "00:00.050", "00:00", "00.050", "00:00:00", ""},
        {5'300, "00:05.300", "00:05", "05.300", "00:00:05", "5.3s"},
        {59'999, "00:59.999", "00:59", "59.999", "00:00:59", "59.9s"},
        {65'004, "01:05.004", "01:05", "01:05.004", "00:01:05", "1m 5s"},
        {3'605'004, "01:00:05.004", "01:00:05", "01:00:05.004", "01:00:05", "1h 5s"},
        {3'660'500, "01:01:00.500", "01:01:00", "01:01:00.500", "01:01:00", "1h 1m 0.5s"},
        {360'000'000, "100:00:00.000", "100:00:00", "100:00:00.000", "100:00:00", "100h"},
    };
    for (const auto& [ms, full, seconds, brief, hms, duration] : cases) {
        EXPECT_EQ(FormatMilliseconds(ms, true), full);
        EXPECT_EQ(FormatMilliseconds(ms, false), seconds);
        EXPECT_EQ(FormatMillisecondsShort(ms), brief);
        EXPECT_EQ(FormatMillisecondsHMS(ms), hms);
        EXPECT_EQ(FormatDuration(ms), duration);
    }
}
