// Small builders and conversions for those who draw: bitmaps from bytes, polygons and arcs, colours, font sizes.
#pragma once

#include <vector>

#include "foundation/canvas/UD2D11.h"
#include "platform/drawing/UShape.h"

/// A copy of premultiplied BGRA rows of `width` * 4 bytes; transparent without `bits`. Null for an impossible size.
QImage CreateBitmapFromBits(int width, int height, const void* bits);

TShape CreatePolygonGeometry(const std::vector<TPointF>& points);
TShape CreatePolylineGeometry(const std::vector<TPointF>& points);

/// An open arc. Degrees grow clockwise from three o'clock, and the arc runs that way unless its two angles add up to
/// 360. A whole turn gives the circle.
TShape CreateArcGeometry(float startAngle, float endAngle, TPointF center, float radius);

/// Opaque, but transparent for `kNoColor`.
TColorF ColorToD2DColor(TColor color);
/// Ignores the alpha.
TColor D2DColorToColor(const TColorF& color);

/// Both round to a whole number.
float PointsToPixels(float size, float dpi = TD2D11::kDpi);
float PixelsToPoints(float pixels, float dpi = TD2D11::kDpi);
