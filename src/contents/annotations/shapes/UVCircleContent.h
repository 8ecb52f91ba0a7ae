// The base of the round annotations: a radius about the origin, and the handle that changes it.
#pragma once

#include "model/items/UVVisualContent.h"

struct TVFillOutline;

class TVCircleContent : public TVVisualContent {
public:
    float Radius = 80;

    TEllipse Circle() const { return {{}, Radius, Radius}; }
    TVHandle& HandleRadius() const { return *FHandleRadius; }
    /// Whether the inside of the circle can be hit, or only a band along its rim.
    virtual bool IsFilled() const { return true; }

    bool TestHit(TPointF point, const TMatrix& m) override;
    bool IntersectsWith(const TRectF& rect, const TMatrix& m) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void Clone() override;
    void RestoreClone() override;

protected:
    TVCircleContent();

    void MakeHandles() override;
    void MakeMeasures() override;
    /// An outline on the radius and a disc inside it, as far as their draw-in has come.
    void PaintCircle(TD2DCanvas& canvas, const TMatrix& m, const TVFillOutline& paint, float progress) const;

private:
    TVHandle* FHandleRadius = nullptr;
    float FCloneRadius = 0;
};
