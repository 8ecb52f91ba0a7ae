// Draws the pointer of a screen recording with its effects, and keeps the pictures that depend only on the settings.
#pragma once

#include "contents/cursors/UVCursorEffects.h"
#include "platform/drawing/UPicture.h"

class TCursorsPointer;
class TCursorsReader;
class TD2DCanvas;
class TDeviceContext;
class TShape;

/// An arrow `size` wide, with its tip at the origin.
TShape MakeArrowGeometry(float size);

/// Every operation draws in pixels of the video, under the transform that the canvas has, and leaves that as it was.
class TVCursorPainter {
public:
    explicit TVCursorPainter(const TVCursorSettings& settings) : FSettings(settings) {}

    // `corner` is the top-left corner of the recorded pointer image, which the effects are anchored at.
    void PaintHighlight(TD2DCanvas& canvas, TPointF corner);
    void PaintPointer(TD2DCanvas& canvas, TPointF corner, const TCursorsPointer& pointer);
    /// The rings of the clicks that are still spreading at source time `clock`.
    void PaintRings(TD2DCanvas& canvas, const TCursorsReader& track, std::int64_t clock) const;

    void DropArrow() { FShadowedArrow = {}; }
    void DropShadows() { FShadowedArrow = FShadowedPointer = {}; }
    void DropHighlight() { FHighlight = {}; }

private:
    const TPicture& ShadowedArrow(const TDeviceContext& target);
    const TPicture& ShadowedPointer(const TCursorsPointer& pointer);

    const TVCursorSettings& FSettings;
    TPicture FHighlight;
    TPicture FShadowedArrow;
    TPicture FShadowedPointer;
    /// The `cacheKey` of the image in `FShadowedPointer`.
    qint64 FPointerKey = 0;
};
