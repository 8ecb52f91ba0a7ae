// The base of everything shown on the canvas: a pose, the actions that animate it, and the handles that edit it.
//
// In the canvas operations `m` maps the group's space to the view; the item's own `Matrix` comes before it.
#pragma once

#include <QImage>
#include <optional>

#include "model/actions/UVActionCollection.h"
#include "model/handles/UVControl.h"
#include "model/handles/UVMeasure.h"
#include "model/items/UVMedia.h"

class TShape;

class TVActionContent : public TVMedia {
public:
    /// The pose in effect at the group's playhead, to edit in place: the stored pose before the first action, and
    /// after an action its target. While an action runs the pose is computed, and a change to it is lost.
    TVBasic& Basic();
    TVBasic Basic() const;
    /// The pose before the first action.
    TVBasic& StoredBasic() { return FBasic; }
    const TVBasic& StoredBasic() const { return FBasic; }
    /// From the item's space to its group's.
    TMatrix Matrix() const { return Basic().Matrix(); }
    /// The pose that was in effect at `Clone`.
    const TVBasic& CloneBasic() const { return FCloneBasic; }
    TMatrix CloneMatrix() const { return FCloneBasic.Matrix(); }

    TVActionCollection& Actions() { return FActions; }
    const TVActionCollection& Actions() const { return FActions; }
    TVHandleCollection& Handles() { return FHandles; }
    TVMeasureCollection& Measures() { return FMeasures; }
    TVControlCollection& Controls() { return FControls; }
    /// Marks the stored pose while the item has actions.
    TVHandle& HandleBasic() const { return *FHandleBasic; }
    TVHandle& HandleCenter() const { return *FHandleCenter; }
    TVHandle& HandleRotateZ() const { return *FHandleRotateZ; }
    /// The pointer over the item: the plain arrow, unless a kind shows another while it is in some state.
    virtual TCursor Cursor() const { return cursorDefault; }

    /// The item's opacity is left to the caller, who normally is `TVGroup::PaintChildrenTo`.
    virtual void PaintTo(TD2DCanvas& canvas, const TMatrix& m) = 0;
    /// Drops what is cached for painting.
    virtual void Refresh() {}
    bool RequestBackBuffer() const { return FRequestBackBuffer; }
    /// What the target showed before the item, in the target's pixels. Null but while an item that asks is painted.
    const QImage& BackBuffer() const { return FBackBuffer; }
    void SetBackBuffer(QImage image) { FBackBuffer = std::move(image); }

    /// `point` and the rubber band `rect` are in the view.
    virtual bool TestHit(TPointF point, const TMatrix& m) = 0;
    virtual bool IntersectsWith(const TRectF& rect, const TMatrix& m) = 0;
    /// Appends the points that snap and that bound the item.
    virtual void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const;

    /// Puts the pose in effect that far from where it was at `Clone`.
    virtual void Move(float deltaX, float deltaY);
    /// Moves the whole path: the stored pose and every action.
    void Translate(float deltaX, float deltaY);

    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void SetSelected(bool selected) override;
    TVMedia& Split() override;
    void TrimLeft() override;
    void TrimRight() override;
    void Clone() override;
    void RestoreClone() override;
    /// An edge stops where the actions and transitions would no longer fit.
    float MoveA(float delta) override;
    float MoveB(float delta) override;
    void GetTimelineSnapValues(std::vector<float>& values) const override;

protected:
    TVActionContent() = default;

    void FinishConstruction() override;
    virtual void MakeHandles();
    virtual void MakeMeasures() {}
    virtual void MakeControls() {}
    void DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const override;

    /// A point of the view in the item's space; nothing for an item scaled to nothing.
    std::optional<TPointF> ViewToItem(TPointF point, const TMatrix& m) const;
    /// The target of a dragged handle in the item's space at `Clone`; nothing for an item scaled to nothing.
    std::optional<TPointF> GroupToClone(TPointF point) const;
    /// Whether the rubber band `rect` holds or crosses `shape`, given in the item's space. One wholly inside does not.
    bool RubberBandCatches(const TRectF& rect, const TShape& shape, const TMatrix& m) const;

    bool FRequestBackBuffer = false;

private:
    void RotateTo(TPointF point);

    TVBasic FBasic;
    TVBasic FRunningBasic;
    TVBasic FCloneBasic;
    TVBasic FCloneStoredBasic;
    QImage FBackBuffer;
    TVHandleCollection FHandles{*this};
    TVMeasureCollection FMeasures{*this};
    TVControlCollection FControls{*this};
    TVHandle* FHandleBasic = nullptr;
    TVHandle* FHandleCenter = nullptr;
    TVHandle* FHandleRotateZ = nullptr;
    // After the handles, among which each action keeps one.
    TVActionCollection FActions{*this};
};
