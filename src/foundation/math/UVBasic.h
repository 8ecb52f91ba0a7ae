// The transform that places an item on the canvas.
#pragma once

#include "foundation/math/UUtilsEase.h"
#include "platform/document/UDocument.h"
#include "platform/drawing/UGeometry.h"

/// No value is clamped or normalised on being stored.
struct TVBasic {
    /// Movie pixels from the centre of the canvas.
    float TranslateX = 0;
    float TranslateY = 0;
    float Scale = 1;
    /// Degrees, clockwise on screen.
    float RotationZ = 0;
    float Opacity = 1;

    void Init() { *this = {}; }

    TPointF Translation() const { return {TranslateX, TranslateY}; }
    void SetTranslation(TPointF point);
    /// Scales and turns about the origin, then translates.
    TMatrix Matrix() const;

    /// An absent key reads as 0, also for the scale and the opacity.
    void Open(const TDocument& doc);
    TDocument Save() const;

    /// The transform at `currentTime` of a change to `dest`. The rotation takes the short way round.
    [[nodiscard]] TVBasic Interpolate(const TVBasic& dest, float currentTime, float duration, TEaseType easeType) const;

    bool operator==(const TVBasic&) const = default;
};
