#include "foundation/math/UUtilsEase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// After the linear one, the curves come in families of three: in, out and in/out.
enum class TFamily { Quad, Cubic, Quart, Quint, Sine, Expo, Circ };
enum class TSide { In, Out, InOut };
constexpr int kSideCount = 3;

double EaseIn(TFamily family, double u) {
    switch (family) {
        case TFamily::Quad: return u * u;
        case TFamily::Cubic: return u * u * u;
        case TFamily::Quart: return u * u * u * u;
        case TFamily::Quint: return u * u * u * u * u;
        case TFamily::Sine: return 1 - std::cos(u * std::numbers::pi / 2);
        case TFamily::Expo: return std::exp2(10 * (u - 1));
        // A playhead within rounding of an end must not leave the circle.
        case TFamily::Circ: return 1 - std::sqrt(std::max(0.0, 1 - u * u));
    }
    return u;
}

double Progress(TFamily family, TSide side, double u) {
    switch (side) {
        case TSide::In: return EaseIn(family, u);
        case TSide::Out: return 1 - EaseIn(family, 1 - u);
        case TSide::InOut: return u < 0.5 ? EaseIn(family, 2 * u) / 2 : 1 - EaseIn(family, 2 - 2 * u) / 2;
    }
    return u;
}

}  // namespace

float Ease(float t, float b, float c, float d, TEaseType easeType) {
    if (!(d > 0)) return b + c;
    if (easeType == ttlinearTween || easeType > kLastEaseType) return static_cast<float>(double{c} * t / d + b);
    const int curve = easeType - tteaseInQuad;
    return static_cast<float>(c * Progress(TFamily{curve / kSideCount}, TSide{curve % kSideCount}, t / d) + b);
}
