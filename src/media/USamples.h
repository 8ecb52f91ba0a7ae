// Measuring a block of float samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

/// The greatest magnitude; 1 is full scale.
inline float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}
