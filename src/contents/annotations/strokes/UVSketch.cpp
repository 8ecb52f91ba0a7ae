#include "contents/annotations/strokes/UVSketch.h"

#include "contents/annotations/strokes/UStrokeGeometry.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxDropShadow.h"
#include "model/items/UStoredValues.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr TColor kInkColor = 0xF29521;

/// The middle of the rectangle around all points; the origin when there are none.
TPointF CenterOf(const std::vector<TVSketch::TSegment>& segments) {
    std::optional<TRectF> bounds;
    for (const TVSketch::TSegment& segment : segments) {
        for (const TPointF point : segment) {
            const TRectF old = bounds.value_or(TRectF::At(point));
            bounds = {std::min(old.Left, point.X), std::min(old.Top, point.Y), std::max(old.Right, point.X),
                      std::max(old.Bottom, point.Y)};
        }
    }
    return bounds ? bounds->CenterPoint() : TPointF{};
}

}  // namespace

TVSketch::TVSketch() : TVPaintedContent({foFill, {kInkColor, 0.9f}, {.Size = 2, .Color = kWhite}}) {
    FType = mediaSketch;
    FPages = {propActionContent, propSketch, propVisualContentFxs};
    FIcon = kStrokeIcon;
    FEthnicColor = kInkColor;

    TFxDropShadow& shadow = *Fxs().Item<TFxDropShadow>();
    shadow.Offset = 2;
    shadow.Opacity = 0.9f;
    shadow.Blur = 1;
    // So that the ink flows at the pace it was drawn.
    TransitionIn().Ease = TransitionOut().Ease = ttlinearTween;
}

void TVSketch::AddSegment() {
    FSegments.emplace_back();
}

void TVSketch::AddSegmentPoint(TPointF point) {
    if (FSegments.empty()) AddSegment();
    FSegments.back().push_back(point);
    if (FGeometries.size() == FSegments.size()) FGeometries.pop_back();
}

void TVSketch::Clear() {
    FSegments.clear();
    FGeometries.clear();
}

bool TVSketch::Empty() const {
    return std::ranges::none_of(FSegments, [](const TSegment& segment) { return segment.size() > 1; });
}

void TVSketch::TranslateToCenter() {
    const TPointF center = CenterOf(FSegments);
    Basic().SetTranslation(Basic().Translation() + center);
    for (TSegment& segment : FSegments) {
        for (TPointF& point : segment) point = point - center;
    }
    Refresh();
}

void TVSketch::SetPressure(float pressure) {
    if (std::exchange(FPressure, pressure) != pressure) Refresh();
}

void TVSketch::Refresh() {
    TVPaintedContent::Refresh();
    FGeometries.clear();
}

const std::vector<TShape>& TVSketch::Geometries() const {
    while (FGeometries.size() < FSegments.size()) {
        FGeometries.push_back(BuildStrokeGeometry(FSegments[FGeometries.size()], FPressure));
    }
    return FGeometries;
}

bool TVSketch::TestHit(TPointF point, const TMatrix& m) {
    const std::optional<TPointF> local = ViewToItem(point, m);
    return local && std::ranges::any_of(Geometries(), [&](const TShape& ink) { return ink.FillContains(*local); });
}

bool TVSketch::IntersectsWith(const TRectF& rect, const TMatrix& m) {
    return std::ranges::any_of(Geometries(), [&](const TShape& ink) { return RubberBandCatches(rect, ink, m); });
}

void TVSketch::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    for (const TShape& ink : Geometries()) {
        if (ink.IsEmpty()) continue;
        const TRectF bounds = ink.Transformed(Matrix() * m).Bounds();
        points.insert(points.end(), {bounds.TopLeft(), bounds.BottomRight()});
    }
}

void TVSketch::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    for (const TShape& ink : Geometries()) PaintShape(canvas, ink);
}

void TVSketch::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    std::size_t total = 0;
    for (const TSegment& segment : FSegments) total += segment.size();
    std::size_t remaining = Round<std::size_t>(static_cast<float>(total) * progress);

    canvas.DeviceContext().SetTransform(Matrix() * m);
    for (std::size_t i = 0; i < FSegments.size() && remaining > 0; ++i) {
        const std::span<const TPointF> points = FSegments[i];
        const bool whole = remaining >= points.size();
        PaintShape(canvas, whole ? Geometries()[i] : BuildStrokeGeometry(points.first(remaining), FPressure));
        remaining -= std::min(remaining, points.size());
    }
    handled = true;
}

void TVSketch::Open(const TDocument& doc, bool loadResources) {
    TVPaintedContent::Open(doc, loadResources);
    for (const TValue& segment : doc["Segments"].AsArray()) {
        AddSegment();
        for (const TValue& point : segment.AsArray()) AddSegmentPoint(OpenPoint(point));
    }
    SetPressure(doc["Pressure"].ToSingle());
}

void TVSketch::SaveForm(TDocument& doc) const {
    TArray segments;
    for (const TSegment& segment : FSegments) {
        TArray points;
        points.reserve(segment.size());
        std::ranges::transform(segment, std::back_inserter(points), SavePoint);
        segments.emplace_back(std::move(points));
    }
    doc.Set("Segments", std::move(segments));
    doc.Set("Pressure", FPressure);
}

void TVSketch::Assign(const TVMedia& source) {
    if (const auto* sketch = dynamic_cast<const TVSketch*>(&source)) {
        FSegments = sketch->FSegments;
        FPressure = sketch->FPressure;
        FGeometries.clear();
    }
    TVPaintedContent::Assign(source);
}
