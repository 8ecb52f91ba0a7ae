// The easing curves of actions, transitions and the editor's own animations.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/UEnumSet.h"

/// Files store the ordinals.
enum TEaseType : std::uint8_t {
    ttlinearTween,
    tteaseInQuad,
    tteaseOutQuad,
    tteaseInOutQuad,
    tteaseInCubic,
    tteaseOutCubic,
    tteaseInOutCubic,
    tteaseInQuart,
    tteaseOutQuart,
    tteaseInOutQuart,
    tteaseInQuint,
    tteaseOutQuint,
    tteaseInOutQuint,
    tteaseInSine,
    tteaseOutSine,
    tteaseInOutSine,
    tteaseInExpo,
    tteaseOutExpo,
    tteaseInOutExpo,
    tteaseInCirc,
    tteaseOutCirc,
    tteaseInOutCirc,
};

using TEaseTypes = TEnumSet<TEaseType>;

constexpr TEaseType kLastEaseType = tteaseInOutCirc;

/// For the ease pickers, indexed by `TEaseType`.
inline constexpr std::array<const char*, kLastEaseType + 1> EaseTypeNames = {
    "Linear Tween",      "Ease In",       "Ease Out",       "Ease In/Out Quad",  "Ease In Cubic", "Ease Out Cubic",
    "Ease In/Out Cubic", "Ease In Quart", "Ease Out Quart", "Ease In/Out Quart", "Ease In Quint", "Ease Out Quint",
    "Ease In/Out Quint", "Ease In Sine",  "Ease Out Sine",  "Ease In/Out Sine",  "Ease In Expo",  "Ease Out Expo",
    "Ease In/Out Expo",  "Ease In Circ",  "Ease Out Circ",  "Ease In/Out Circ",
};

/// The value at time `t` of a change from `b` by `c` that lasts `d`. `t` is not clamped; a change that takes no time
/// is over. The exponential curves miss their ends by about a thousandth of `c`.
float Ease(float t, float b, float c, float d, TEaseType easeType);
