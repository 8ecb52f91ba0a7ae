// A Gaussian blur along one axis, as three running-sum box passes: its cost does not depend on its strength.
#pragma once

#include "platform/drawing/UImageEffects.h"

/// For premultiplied pixels or bare alpha. `deviation` is in the picture's own pixels; the result has grown to hold
/// the spread.
TPicture BoxBlur(const TPicture& picture, double deviation, TBlurAxis axis);
