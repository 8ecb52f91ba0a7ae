// The kinds of item a movie can hold, and what the timeline may do with them.
#pragma once

#include <cstdint>

#include "platform/base/UEnumSet.h"

/// Files store the ordinals.
enum TVMediaType : std::uint8_t {
    mediaNone,
    mediaGroup,
    mediaScreen,
    mediaVideo,
    mediaAudio,
    mediaImage,
    mediaText,
    mediaTitle,
    mediaCallout,
    mediaPopup,
    mediaLine,
    mediaArrow,
    mediaCircle,
    mediaCircleFocus,
    mediaRectangle,
    mediaRectangleFocus,
    mediaSketch,
    mediaProgressBar,
    mediaStep,
    mediaCircleSpotlight,
};

constexpr TVMediaType kLastMediaType = mediaCircleSpotlight;

enum TVMediaCapabilitiy { mediaCanResize, mediaCanSplit, mediaCanTrim, mediaCanBuffer };
using TVMediaCapabilities = TEnumSet<TVMediaCapabilitiy>;

enum TVMediaApplyToAll { applyToSameGroup, applyToMovie };

/// The rows of an item that waits for `Arrange` to place it above or below the median row.
constexpr float kUnplacedAbove = -2147483648.0f;
constexpr float kUnplacedBelow = 2147483648.0f;
