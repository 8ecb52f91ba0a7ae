// Pixels that know their place on a target.
#pragma once

#include <QImage>

#include "platform/drawing/UGeometry.h"

/// Premultiplied pixels, transparent all around: what image effects take and give. Copies share their pixels.
struct TPicture {
    /// Null when the picture shows nothing.
    QImage Image;
    /// Where the top-left pixel lies, in the target's pixels.
    QPoint Origin;
    /// The target's pixels per logical pixel. Effects take their distances in logical pixels.
    double PixelRatio = 1;

    /// `image` covering a target from its corner, as a snapshot does.
    static TPicture From(const QImage& image) { return {image, {}, image.devicePixelRatio()}; }

    /// In the target's pixels.
    QRect Pixels() const { return {Origin, Image.size()}; }
    /// In logical pixels: the destination to give `DrawImage` when the picture is to follow the transform.
    TRectF Bounds() const {
        return TRectF::From(QRectF(QPointF(Origin) / PixelRatio, QSizeF(Image.size()) / PixelRatio));
    }
};
