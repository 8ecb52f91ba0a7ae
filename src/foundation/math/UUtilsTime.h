// Times as the user reads them. Every argument is in milliseconds, zero or more.
#pragma once

#include <QString>
#include <cstdint>

struct TTimeParts {
    /// Not wrapped at 24.
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;
};

TTimeParts DecodeMilliseconds(std::uint32_t ms);

/// "01:23.456" or "01:23", with the hours in front when there are any.
QString FormatMilliseconds(int ms, bool showMs);
/// "05.004", with the minutes and hours in front as they are needed.
QString FormatMillisecondsShort(int ms);
/// "00:01:23"
QString FormatMillisecondsHMS(int ms);
/// "1h 1m 0.5s" without the parts that are zero, and so empty below a tenth of a second.
QString FormatDuration(int ms);
