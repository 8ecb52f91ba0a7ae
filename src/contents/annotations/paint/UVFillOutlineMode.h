// A fill, an outline, and the choice of which of them a shape shows.
#pragma once

#include <cstdint>

#include "contents/annotations/paint/UVFill.h"
#include "contents/annotations/paint/UVOutline.h"

/// Files store the ordinals.
enum TVFillOutlineMode : std::uint8_t { foFillAndOutline, foFill, foOutline };

/// A base of the pop-up, the arrow, the circle, the rectangle and the sketch, so that one panel can edit them all.
struct TVFillOutline {
    TVFillOutlineMode FillOutlineMode = foFillAndOutline;
    TVFill Fill;
    TVOutline Outline;

    bool UsesFill() const { return FillOutlineMode != foOutline && Fill.IsVisible(); }
    bool UsesOutline() const { return FillOutlineMode != foFill && Outline.IsVisible(); }
    /// Fills and then outlines, each if it is used.
    void PaintShape(TD2DCanvas& canvas, const TShape& shape) const;

    /// From the keys of an item's document. An unknown mode leaves the present one. Throws `EDocumentError`.
    void OpenPaint(const TDocument& doc);
    void SavePaint(TDocument& doc) const;

    bool operator==(const TVFillOutline&) const = default;
};

/// How far each part of a shape has come at one moment of its draw-in.
struct TVShapeDrawIn {
    /// The fill grows, rests for a moment, and then the outline runs around it. Without a fill it starts at once.
    TVShapeDrawIn(const TVFillOutline& paint, float progress);

    /// 0 for a part that is not used.
    float Fill = 0;
    float Outline = 0;
};
