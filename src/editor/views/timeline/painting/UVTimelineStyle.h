// What the timeline's painters share.
#pragma once

#include <cmath>

#include "platform/drawing/UColor.h"

constexpr TColor kTimelineColor = 0xECECEC;

/// Where a line of one pixel at `coordinate` fills a single row or column, rather than two by halves.
inline float PixelCenter(float coordinate) {
    return std::floor(coordinate) + 0.5f;
}
