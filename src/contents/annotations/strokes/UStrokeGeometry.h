// The outline of a freehand stroke, which swells where the pen moves fast.
#pragma once

#include <span>

#include "platform/drawing/UShape.h"

/// `points` come at an even rate, so their distances tell the speed; `pressure` is the half-width that each pixel of
/// distance adds. Empty for fewer than two points.
TShape BuildStrokeGeometry(std::span<const TPointF> points, float pressure);
