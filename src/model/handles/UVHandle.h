// A marker that the user drags, on the canvas or the timeline. Its item says where it is and what a drag changes.
#pragma once

#include <functional>

#include "foundation/bus/UCursorTypes.h"
#include "foundation/bus/UUtilsBroadcast.h"
#include "model/handles/UVFittings.h"
#include "platform/base/UObserver.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVHandle;
struct TVBasic;

enum TVHandleShape { handleShapeCircle, handleShapeSquare, handleShapeTriangle, handleShapeCross, handleShapeTarget };

/// Lengths are pixels of the view.
struct TVHandleSettings {
    bool Visible = true;
    /// The view may snap the target of a drag.
    bool CanSnap = true;
    TVHandleShape Shape = handleShapeCircle;
    int Size = 10;
    TColor FillColor = kWhite;
    TColor OutlineColor = kSelectionColor;
    int OutlineWidth = 2;
    TColor HitColor = kBlack;
    TColor HoverColor = kYellow;
    float Opacity = 1;
    TCursor Cursor = cursorSurfaceHandle;
    /// What the view broadcasts from the item after each move.
    TVMessage Tag = messageNone;

    /// Another handle of the same item, to which a line is drawn.
    const TVHandle* LineTo = nullptr;
    /// The gap between the handle and its line. When negative, the line joins the two centres.
    int LineMargin = 4;
    int LineWidth = 1;
    TColor LineColor = kSelectionColor;

    /// The space of the handle's point; without it a canvas item's own, else the identity.
    std::function<TMatrix()> GetterMatrix;
    std::function<TPointF()> GetterPoint;
    /// Gets the target of a drag, in the space that the handle's matrix maps into.
    std::function<void(TPointF)> MoverPoint;
};

class TVHandle : public TVHandleSettings, public TObservable {
public:
    using TSettings = TVHandleSettings;

    TVHandle(TVMedia& media, TSettings settings) : TSettings(std::move(settings)), FMedia(media) {}

    TVMedia& Media() const { return FMedia; }
    TMatrix Matrix() const;
    TPointF Point() const { return GetterPoint ? GetterPoint() : TPointF{}; }
    /// `Point` under `Matrix() * m`.
    TPointF Position(const TMatrix& m = {}) const { return (Matrix() * m).Map(Point()); }
    void MoveTo(TPointF targetPoint) const;

    bool TestHit(TPointF point, const TMatrix& m) const;
    /// Both replace the transform of the canvas.
    void PaintTo(TD2DCanvas& canvas, const TMatrix& m, bool hit, bool hover) const;
    void PaintLineTo(TD2DCanvas& canvas, const TMatrix& m, const TVHandle* lineTo = nullptr) const;

    /// Of the visibility.
    void Clone() { FCloneVisible = Visible; }
    void RestoreClone() { Visible = FCloneVisible; }

private:
    TVMedia& FMedia;
    bool FCloneVisible = false;
};

class TVHandleCollection : public TVFittings<TVHandle, TVMedia> {
public:
    using TVFittings::TVFittings;

    /// Also those of hidden handles.
    void PaintLinesTo(TD2DCanvas& canvas, const TMatrix& m) const;
};

/// A handle on the timeline, whose point is a time and a row.
TVHandleSettings TimelineHandle(int size, std::function<TPointF()> getterPoint,
                                std::function<void(TPointF)> moverPoint);

/// The handle that shows and moves the origin of `pose`, which must outlive it.
TVHandleSettings PoseHandle(TVBasic& pose);
