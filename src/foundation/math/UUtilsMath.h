// Exact tests of a time or coordinate against a range, each with its own rule for the ends.
#pragma once

#include <algorithm>

constexpr bool InRangeInclusive(float x, float a, float b) {
    return a <= x && x <= b;
}

constexpr bool InRangeHalfOpen(float x, float a, float b) {
    return a <= x && x < b;
}

constexpr bool InRangeExclusive(float x, float a, float b) {
    return a < x && x < b;
}

/// Ranges that only touch do not overlap.
constexpr bool RangesOverlap(float a1, float b1, float a2, float b2) {
    return std::min(b1, b2) > std::max(a1, a2);
}
