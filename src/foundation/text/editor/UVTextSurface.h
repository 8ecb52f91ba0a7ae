// What the in-place text editor needs of the view that it edits in.
#pragma once

#include "platform/drawing/UGeometry.h"

class QObject;

class TVTextSurface {
public:
    enum class TReceiver {
        Surface,
        /// A control whose use does not end the edit: the property panels, pop-ups and what they open.
        Popup,
        Other,
    };

    /// What the control is that an event is on its way to.
    virtual TReceiver ClassifyReceiver(const QObject& receiver) const = 0;
    /// From the coordinates that the item's matrix leads to, to the view's own, as the view is zoomed now.
    virtual TMatrix SurfaceMatrix() const = 0;
    virtual TPointF ScreenToClient(QPointF screenPoint) const = 0;
    virtual bool Focused() const = 0;
    virtual void TakeFocus() = 0;

protected:
    ~TVTextSurface() = default;
};
