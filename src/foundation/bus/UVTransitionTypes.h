// The enumerations of transitions. Files store their ordinals.
#pragma once

#include <cstdint>

enum TVTransitionDirection : std::uint8_t { directionIn, directionOut };

enum TVTransitionStyleType : std::uint8_t {
    transitionNone,
    transitionnFade,
    transitionMove,
    transitionScale,
    transitionBlur,
    transitionHand,
};

enum TVTransitionTravelDirection : std::uint8_t { travelUp, travelDown, travelLeft, travelRight };
