// The texts of the recorder's clock and finished page.
#pragma once

#include <QString>
#include <cstdint>

namespace recorder {

/// "01:02:03" with hours, "00:40" with minutes or seconds, else "00:00:250".
QString FormatRecordingTime(std::int64_t ms);

/// The running clock, "hh:mm:ss"; the hours start again after a day.
QString ClockText(int seconds);

/// The finished page's summary of all sessions: "00:40, 2 sessions".
QString DurationText(std::int64_t ms, int sessions);

}  // namespace recorder
