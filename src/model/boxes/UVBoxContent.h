// A canvas item that fills a rectangle centred on its origin.
#pragma once

#include "model/items/UVVisualContent.h"

/// The corners of a box and the middles of its edges.
enum TVBoxPoint {
    boxLeftTop,
    boxRightTop,
    boxRightBottom,
    boxLeftBottom,
    boxMiddleTop,
    boxMiddleRight,
    boxMiddleBottom,
    boxMiddleLeft,
};

inline constexpr std::array kBoxPoints = {boxLeftTop,   boxRightTop,    boxRightBottom,  boxLeftBottom,
                                          boxMiddleTop, boxMiddleRight, boxMiddleBottom, boxMiddleLeft};

class TVBoxContent : public TVVisualContent {
public:
    /// Setting the size neither applies the minimum nor calls `Resized`.
    float Width() const { return FSize.Width; }
    float Height() const { return FSize.Height; }
    void SetWidth(float width) { FSize.Width = width; }
    void SetHeight(float height) { FSize.Height = height; }
    void SetSize(TSizeF size) { FSize = size; }
    float CloneWidth() const { return FCloneSize.Width; }
    float CloneHeight() const { return FCloneSize.Height; }
    virtual float MinWidth() const { return kMinSide; }
    virtual float MinHeight() const { return kMinSide; }
    /// Called after the user has changed the size.
    virtual void Resized() {}
    /// Whether the inside of the box can be hit, or only a band along its outline.
    virtual bool IsFilled() const { return true; }

    // In the item's space.
    TRectF BoundsRect() const { return TRectF::Around({}, Width() / 2, Height() / 2); }
    TPointF BoxPoint(TVBoxPoint point) const;
    TPointF CloneBoxPoint(TVBoxPoint point) const;

    /// Exists once `MakeBoxHandles` has run.
    TVHandle& BoxHandle(TVBoxPoint point) const { return *FBoxHandles[point]; }
    TVMeasure& MeasureWidth() const { return *FMeasureWidth; }
    TVMeasure& MeasureHeight() const { return *FMeasureHeight; }

    bool TestHit(TPointF point, const TMatrix& m) override;
    bool IntersectsWith(const TRectF& rect, const TMatrix& m) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void Clone() override;
    void RestoreClone() override;

protected:
    static constexpr float kMinSide = 16;

    TVBoxContent() = default;

    void MakeMeasures() override;
    /// Adds a handle on each box point. `mover` gets the target of a drag and the dragged point.
    void MakeBoxHandles(const std::function<void(TPointF, TVBoxPoint)>& mover);
    /// How far `target` pulls the point of the cloned box outwards on each axis, in the item's space at `Clone`.
    /// Nothing for an item scaled to nothing.
    std::optional<TSizeF> Pull(TPointF target, TVBoxPoint dragged) const;
    /// Moves the item so that this point of its box is where it was on the canvas at `Clone`.
    void KeepInPlace(TVBoxPoint point);
    static TVBoxPoint Opposite(TVBoxPoint point);

private:
    TSizeF FSize = {200, 100};
    TSizeF FCloneSize;
    std::array<TVHandle*, kBoxPoints.size()> FBoxHandles = {};
    TVMeasure* FMeasureWidth = nullptr;
    TVMeasure* FMeasureHeight = nullptr;
};
