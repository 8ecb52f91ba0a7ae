// How long an export still has to go, in words.
#pragma once

#include <QString>
#include <cstdint>

/// "2 minutes and 3 seconds remaining", judged by the time that the fraction `progress`, above 0, has taken.
QString RemainingTimeText(std::int64_t elapsedMs, float progress);
