// A straight line with a handle on each end.
#pragma once

#include "model/items/UVVisualContent.h"

class TVLine final : public TVVisualContent {
public:
    TVLine();

    /// The width of the stroke.
    float Size = 4;
    TColor Color = kRed;
    /// In the item's space.
    TPointF Point1{-100, 0};
    TPointF Point2{100, 0};

    /// Takes end 1 or 2 to `target`, in the group's space, and the item's origin to the new middle of the line.
    /// Unless the item is rotated, a line that is nearly level or upright becomes exactly so.
    void MoveEnd(TPointF target, int end);

    QString DefaultTitle() const override { return QStringLiteral("Line"); }
    bool TestHit(TPointF point, const TMatrix& m) override;
    bool IntersectsWith(const TRectF& rect, const TMatrix& m) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;
    void Clone() override;
    void RestoreClone() override;

private:
    void MakeHandles() override;
    void MakeMeasures() override;
    /// Grown from the middle.
    void PaintLine(TD2DCanvas& canvas, const TMatrix& m, float progress) const;

    TPointF FClonePoint1;
    TPointF FClonePoint2;
};
