// The width and colour of an annotation's edge.
#pragma once

#include "platform/drawing/UColor.h"

class TD2DCanvas;
class TDocument;
class TShape;

struct TVOutline {
    /// In the item's space.
    float Size = 1;
    TColor Color = kBlack;
    float Opacity = 1;

    bool IsVisible() const { return Size > 0 && Opacity > 0; }
    /// Nothing unless it is visible.
    void PaintTo(TD2DCanvas& canvas, const TShape& shape) const;

    /// An absent key reads as 0.
    void Open(const TDocument& doc);
    TDocument Save() const;

    bool operator==(const TVOutline&) const = default;
};
