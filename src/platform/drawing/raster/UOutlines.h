// Turning strokes and meshes into outlines to fill.
#pragma once

#include "platform/drawing/UShape.h"

/// Empty when the result would not be finite.
QPainterPath MapPath(const QPainterPath& path, const TMatrix& matrix);

/// How far from its path a stroke can paint.
double StrokeReach(const TStroke& stroke);

/// The area that the stroke covers. It is right inside `window`; what lies far outside costs nothing.
QPainterPath StrokeOutline(const QPainterPath& path, const TStroke& stroke, const QRectF& window);

/// The mapped triangles that can show in `pixels`, as one area without seams.
QPainterPath MeshOutline(std::span<const TTriangle> mesh, const TMatrix& matrix, const QRect& pixels, bool antialias);
