// A button that a view draws into its own picture. It has no window, and its owner gives it a place, a look and a job.
#pragma once

#include <functional>

#include "platform/base/UEvent.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;

struct TD2DControl {
    /// A hidden button is neither painted nor hit.
    bool Visible = true;
    /// In the view's pixels, asked anew for every use. Without it the button is empty.
    std::function<TRectF()> GetterRect;
    TEvent<TD2DCanvas&, const TRectF&, bool /*hovered*/> Painter;
    /// Fires on the press.
    TEvent<> Clicker;

    TRectF BoundsRect() const { return GetterRect ? GetterRect() : TRectF{}; }
    void PaintTo(TD2DCanvas& canvas, bool hovered) const { Painter(canvas, BoundsRect(), hovered); }
    bool TestHit(float x, float y) const { return BoundsRect().Contains(x, y); }
    void Click() const { Clicker(); }
};
