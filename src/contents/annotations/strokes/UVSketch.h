// Freehand ink, which comes in by being drawn again stroke after stroke.
#pragma once

#include "contents/annotations/paint/UVPaintedContent.h"
#include "platform/drawing/UShape.h"

class TVSketch final : public TVPaintedContent<TVVisualContent> {
public:
    /// The points of one stroke, in the item's space.
    using TSegment = std::vector<TPointF>;

    TVSketch();

    const std::vector<TSegment>& Segments() const { return FSegments; }
    /// Starts a stroke.
    void AddSegment();
    /// To the last stroke, or to a first one.
    void AddSegmentPoint(TPointF point);
    void Clear();
    /// True while there is nothing to see: a stroke needs two points.
    bool Empty() const;
    /// Moves the origin of a sketch that is neither scaled nor turned to the middle of its ink, which stays in place.
    void TranslateToCenter();

    /// How much a stroke widens with speed.
    float Pressure() const { return FPressure; }
    void SetPressure(float pressure);

    QString DefaultTitle() const override { return QStringLiteral("Sketch"); }
    void Refresh() override;
    bool TestHit(TPointF point, const TMatrix& m) override;
    bool IntersectsWith(const TRectF& rect, const TMatrix& m) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    /// Adds to the strokes that the sketch has.
    void Open(const TDocument& doc, bool loadResources) override;
    void Assign(const TVMedia& source) override;

private:
    void SaveForm(TDocument& doc) const override;
    /// One outline for each stroke, empty for a stroke of less than two points.
    const std::vector<TShape>& Geometries() const;

    std::vector<TSegment> FSegments;
    /// Of the first strokes, as far as they have been built.
    mutable std::vector<TShape> FGeometries;
    float FPressure = 0.35f;
};
