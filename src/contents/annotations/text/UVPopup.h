// A speech bubble: a body around the text and a tail to the anchor, inside one outline.
#pragma once

#include "contents/annotations/paint/UVPaintedContent.h"
#include "contents/annotations/text/UVPointer.h"
#include "platform/drawing/UShape.h"

class TVPopup final : public TVPaintedContent<TVPointer> {
public:
    /// Files store the ordinals.
    enum TVPopupShape : std::uint8_t { popupShapeCircle, popupShapeRectangle, popupShapeRoundRectangle };
    static constexpr TVPopupShape kDefaultShape = popupShapeCircle;

    TVPopup();

    TVPopupShape Shape() const { return FShape; }
    void SetShape(TVPopupShape shape);
    /// The width of the tail at its base, in the middle of the body.
    float PointerSize() const { return FPointerSize; }
    void SetPointerSize(float size);
    void SetAnchorPoint(TPointF point) override;
    /// The outline of body and tail, in the item's space.
    const TShape& Geometry() const;

    QString DefaultTitle() const override { return QStringLiteral("Popup"); }
    void Refresh() override;
    bool TestHit(TPointF point, const TMatrix& m) override;
    bool IntersectsWith(const TRectF& rect, const TMatrix& m) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    void Assign(const TVMedia& source) override;

private:
    void MakeHandles() override;
    void MakeMeasures() override;
    void SaveForm(TDocument& doc) const override;
    void GeometryChanged() override { FGeometry.reset(); }

    /// Of the body alone.
    TRectF BubbleBounds() const;
    /// The bubble grown to `scale` out of the anchor.
    TShape BuildBubble(float scale) const;

    mutable std::optional<TShape> FGeometry;
    TVPopupShape FShape = kDefaultShape;
    float FPointerSize = 25;
};
