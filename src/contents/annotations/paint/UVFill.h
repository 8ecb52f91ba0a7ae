// The colour of an annotation's area.
#pragma once

#include "platform/drawing/UColor.h"

class TD2DCanvas;
class TDocument;
class TShape;

struct TVFill {
    TColor Color = kBlack;
    float Opacity = 1;

    bool IsVisible() const { return Opacity > 0; }
    /// Nothing unless it is visible.
    void PaintTo(TD2DCanvas& canvas, const TShape& shape) const;

    /// An absent key reads as 0.
    void Open(const TDocument& doc);
    TDocument Save() const;

    bool operator==(const TVFill&) const = default;
};
