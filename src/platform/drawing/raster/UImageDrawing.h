// Drawing an image on a surface by the cheapest means that its transform allows.
#pragma once

#include <optional>

#include "platform/drawing/pixels/UResampler.h"
#include "platform/drawing/raster/USurface.h"

/// Where the image's corner lands, if `matrix` only moves the pixels of `source` by whole pixels.
std::optional<QPoint> WholePixelShift(const TMatrix& matrix, const QRectF& source);

/// Here the matrix of `how` may be any.
void DrawImageOn(TSurface& surface, const QRect& clip, const QImage& image, const TResampling& how);
