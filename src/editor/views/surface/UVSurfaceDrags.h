// What a held press on the canvas does as the mouse moves. Making a drag starts it, and destroying it ends it.
#pragma once

#include "platform/base/UObserver.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVActionContent;
class TVHandle;
class TVSurface;

/// Points are in the view. The owner ends a drag before the view's group changes or goes.
class TVSurfaceDrag {
public:
    explicit TVSurfaceDrag(TVSurface& view) : FView(view) {}
    virtual ~TVSurfaceDrag() = default;
    TVSurfaceDrag(const TVSurfaceDrag&) = delete;
    TVSurfaceDrag& operator=(const TVSurfaceDrag&) = delete;

    virtual void MoveTo(TPointF point) = 0;
    /// Over the items and their handles.
    virtual void PaintTo(TD2DCanvas&) const {}
    /// Whether it has changed the movie, which a press alone does not.
    bool Edited() const { return FEdited; }

protected:
    /// The movie may have been saved since the press.
    void MarkEdited();

    TVSurface& FView;

private:
    bool FEdited = false;
};

/// The rubber band, which selects what it catches.
class TVBandDrag final : public TVSurfaceDrag {
public:
    TVBandDrag(TVSurface& view, TPointF point) : TVSurfaceDrag(view), FFrom(point), FTo(point) {}

    void MoveTo(TPointF point) override;
    void PaintTo(TD2DCanvas& canvas) const override;

private:
    TPointF FFrom;
    TPointF FTo;
};

/// Moves the selected items that are not locked, as one undo step. Nothing moves when `pressed` is locked.
class TVItemsDrag final : public TVSurfaceDrag {
public:
    TVItemsDrag(TVSurface& view, const TVActionContent& pressed, TPointF point);

    void MoveTo(TPointF point) override;
    void PaintTo(TD2DCanvas& canvas) const override;

private:
    TPointF FFrom;
    bool FIsLocked;
};

/// Moves a handle, which keeps its distance from the mouse, as one undo step.
class TVHandleDrag final : public TVSurfaceDrag {
public:
    TVHandleDrag(TVSurface& view, TVHandle& handle, TPointF point);

    void MoveTo(TPointF point) override;
    void PaintTo(TD2DCanvas& canvas) const override;

private:
    bool Snaps() const;

    TObserver<TVHandle> FHandle;
    TPointF FGrip;
};
