// Rounding, clamping and comparing numbers by the rules that stored files and layouts rely on.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

/// Drops the fraction. A value beyond the range of `T` saturates, and NaN gives 0.
template <std::integral T = int>
constexpr T Trunc(double value) {
    using TLimits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value <= static_cast<double>(TLimits::min())) return TLimits::min();
    if (value >= static_cast<double>(TLimits::max())) return TLimits::max();
    return static_cast<T>(value);
}

/// The nearest integer, with halves going to the even one. Saturates like `Trunc`.
template <std::integral T = int>
T Round(double value) {
    return Trunc<T>(std::nearbyint(value));
}

template <std::integral T = int>
T Floor(double value) {
    return Trunc<T>(std::floor(value));
}

template <std::integral T = int>
T Ceil(double value) {
    return Trunc<T>(std::ceil(value));
}

/// `value * numerator / denominator` without overflow, with halves going away from zero. 0 for a denominator of 0.
inline int ScaleRounded(int value, int numerator, int denominator) {
    return denominator == 0 ? 0 : Trunc(std::round(static_cast<double>(value) * numerator / denominator));
}

/// Unlike `std::clamp`, the bounds may cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// Equal to within a ten-thousandth, relative to the smaller value but never tighter than that absolutely.
inline bool SameValue(float a, float b) {
    constexpr float kResolution = 1e-4f;
    return std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * kResolution, kResolution);
}

/// -1, 0 or 1 as `a` is less than, the `SameValue` as, or greater than `b`.
inline int CompareValue(float a, float b) {
    return SameValue(a, b) ? 0 : a < b ? -1 : 1;
}

constexpr double DegToRad(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

constexpr double RadToDeg(double radians) {
    return radians * (180 / std::numbers::pi);
}
