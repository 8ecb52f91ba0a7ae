// A scroll bar that a view draws along its own bottom or right edge. The view keeps its numbers.
#pragma once

#include "platform/base/UEvent.h"
#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class QWidget;
class TD2DCanvas;

class TD2DScrollbar {
public:
    enum TD2DKind { sbHorizontal, sbVertical };
    enum class TPart { None, Track, Thumb };

    /// Only the two along the bar count.
    struct TD2DMargins {
        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;
    };

    TD2DScrollbar(const QWidget& owner, TD2DKind kind) : Kind(kind), FOwner(owner) {}

    /// The first unit in sight.
    float Position() const { return FPosition; }
    /// Clamps to what can be scrolled, and fires `OnChange` when the position changed.
    void SetPosition(float position);

    /// Remembers the position for the length of a drag.
    void Clone() { FClonePosition = FPosition; }
    /// Without an event.
    void RestoreClone() { FPosition = FClonePosition; }
    float ClonePosition() const { return FClonePosition; }

    /// Only then is there a thumb.
    bool Overflows() const { return Window < Range; }
    TRectF Rect() const;
    TRectF ThumbRect() const;
    /// Pixels per unit.
    float ScrollUnit() const;
    /// The coordinate of `point` that runs along the bar.
    float Along(TPointF point) const { return Kind == sbHorizontal ? point.X : point.Y; }
    TPart TestHit(float x, float y) const;

    /// Leaves the identity transform behind.
    void PaintTo(TD2DCanvas& canvas, bool hovered) const;

    const TD2DKind Kind;
    /// The units in sight, of `Range` in all.
    float Window = 0;
    float Range = 0;
    TD2DMargins Margins;
    float Width = 8;
    bool Visible = true;
    /// No track, and a thumb half as thick until it is hovered.
    bool HoverEffect = true;
    TColor Color = 0xE9E9E9;
    TColor ThumbColor = 0x9F8067;
    float ThumbOpacity = 0.7f;
    TEvent<> OnChange;

private:
    const QWidget& FOwner;
    float FPosition = 0;
    float FClonePosition = 0;
};
