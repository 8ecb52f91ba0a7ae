// A block arrow. It points along its own x axis, so its direction on the canvas is the item's rotation.
#pragma once

#include "contents/annotations/paint/UVPaintedContent.h"
#include "platform/drawing/UShape.h"

/// What the handles of an arrow change. The item's origin is where the shaft meets the head.
struct TVArrowForm {
    /// The length and the thickness of the shaft.
    float Width = 60;
    float Height = 15;
    /// The length of the head.
    float TipWidth = 30;
    /// The length of a barb, and the degrees by which it leans back from a right angle to the shaft.
    float TipHeight = 20;
    float TipAngle = 0;

    /// The outer point of the lower barb.
    TPointF Barb() const;
    bool operator==(const TVArrowForm&) const = default;
};

class TVArrow final : public TVPaintedContent<TVVisualContent> {
public:
    /// Files store the ordinals.
    enum TVArrowTail : std::uint8_t { tailSquare, tailRound, tailTriangle };
    static constexpr TVArrowTail kDefaultTail = tailRound;

    TVArrow();

    const TVArrowForm& Form() const { return FForm; }
    void SetForm(const TVArrowForm& form);
    TVArrowTail Tail() const { return FTail; }
    void SetTail(TVArrowTail tail);
    /// The thickness of the tail end, as a share of the shaft's.
    float TailScale() const { return FTailScale; }
    void SetTailScale(float scale);
    /// In the item's space.
    const TShape& Geometry() const;

    QString DefaultTitle() const override { return QStringLiteral("Arrow"); }
    void Refresh() override;
    bool TestHit(TPointF point, const TMatrix& m) override;
    bool IntersectsWith(const TRectF& rect, const TMatrix& m) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    void Assign(const TVMedia& source) override;
    void Clone() override;
    void RestoreClone() override;

private:
    void MakeHandles() override;
    void MakeMeasures() override;
    void SaveForm(TDocument& doc) const override;
    TShape BuildGeometry() const;

    // Each gets the target of its handle in the item's space at `Clone`.
    void DragTail(TPointF point);
    void DragThickness(TPointF point);
    void DragHead(TPointF point);
    void DragBarb(TPointF point);

    mutable std::optional<TShape> FGeometry;
    TVArrowForm FForm;
    TVArrowTail FTail = kDefaultTail;
    float FTailScale = 1;
    TVArrowForm FCloneForm;
};
