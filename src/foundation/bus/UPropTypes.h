// The property pages that an item can list.
#pragma once

#include <cstdint>

enum TPropPage : std::uint8_t {
    propNone,
    propMultiselection,
    propMovieSizeColor,
    propMovieAudio,
    propActionContent,
    propVideoContentSpeed,
    propScreenCursors,
    propVideoContentAudio,
    propAudioVolume,
    propTextEditor,
    propTitle,
    propCallout,
    propPopup,
    propLine,
    propArrow,
    propCircle,
    propCircleFocus,
    propRectangle,
    propRectangleFocus,
    propSketch,
    propProgressBar,
    propStep,
    propCircleSpotlight,
    propVisualContentFxs,
};
