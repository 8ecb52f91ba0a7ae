#include "contents/annotations/UAnnotations.h"

#include "foundation/math/UUtilsTrigonometry.h"
#include "platform/drawing/UShape.h"

namespace {

constexpr int kTightMeasureMargin = 4;

float PolylineLength(std::span<const TPointF> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += PointDistance(points[i - 1], points[i]);
    return length;
}

}  // namespace

void HideRotateHandle(TVActionContent& item) {
    item.HandleRotateZ().Visible = false;
    item.HandleRotateZ().LineTo = nullptr;
}

void ShowOnlyBoxHandles(TVBoxContent& box, std::initializer_list<TVBoxPoint> shown) {
    for (const TVBoxPoint point : kBoxPoints) box.BoxHandle(point).Visible = false;
    for (const TVBoxPoint point : shown) box.BoxHandle(point).Visible = true;
}

void RemoveBoxHandleLines(TVBoxContent& box) {
    for (const TVBoxPoint point : kBoxPoints) box.BoxHandle(point).LineTo = nullptr;
}

void TightenMeasures(TVBoxContent& box) {
    box.MeasureWidth().Margin = box.MeasureHeight().Margin = kTightMeasureMargin;
}

void ShowMeasureLines(TVBoxContent& box) {
    box.MeasureWidth().LineVisible = box.MeasureHeight().LineVisible = true;
}

void AppendBoundsCorners(std::vector<TPointF>& points, const TShape& shape, const TMatrix& m) {
    const TRectF bounds = shape.Transformed(m).Bounds();
    points.insert(points.end(), {bounds.TopLeft(), bounds.TopRight(), bounds.BottomRight(), bounds.BottomLeft()});
}

TShape PartialPolyline(std::initializer_list<TPointF> points, float progress) {
    float remaining = PolylineLength(points) * progress;
    TPointF from = *points.begin();
    TShape line;
    line.MoveTo(from);
    for (const TPointF to : std::span(points).subspan(1)) {
        if (remaining <= 0) break;
        const float length = PointDistance(from, to);
        line.LineTo(remaining < length ? from + (to - from) * (remaining / length) : to);
        remaining -= length;
        from = to;
    }
    return line;
}
