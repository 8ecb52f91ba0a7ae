// Scaling an image along its axes. Only the wanted pixels are worked out, and a reduction takes in every source pixel.
#pragma once

#include <QImage>

#include "platform/drawing/UDeviceContext.h"

struct TResampling {
    /// The part of the source to show, inside the image. Nothing around it bleeds in.
    QRectF Source;
    /// From the source's pixels to the target's: axis-aligned and invertible. It may mirror.
    TMatrix Matrix;
    TInterpolation Interpolation = TInterpolation::Cubic;
    float Opacity = 1;
    /// Keeps the scaled pixels for a drawing of the same picture in the same place, and takes them from there.
    bool Keep = false;
};

/// Lays the scaled `source` over the pixels `area` of `target`, with soft edges where it covers only part of a pixel.
void DrawResampled(QImage& target, const QRect& area, const QImage& source, const TResampling& resampling);
