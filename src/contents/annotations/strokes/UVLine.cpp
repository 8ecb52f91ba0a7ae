#include "contents/annotations/strokes/UVLine.h"

#include "contents/annotations/UAnnotations.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "model/items/UStoredValues.h"

namespace {

/// How far beside its edge a line can be hit.
constexpr float kHitReach = 10;
constexpr float kSnapReach = 10;

TPointF SnappedToAxesOf(TPointF other, TPointF point) {
    if (std::abs(point.Y - other.Y) < kSnapReach) point.Y = other.Y;
    if (std::abs(point.X - other.X) < kSnapReach) point.X = other.X;
    return point;
}

}  // namespace

TVLine::TVLine() {
    FType = mediaLine;
    FPages = {propActionContent, propLine, propVisualContentFxs};
    FIcon = kStrokeIcon;
    FEthnicColor = kShapeBlockColor;
}

void TVLine::MakeHandles() {
    TVVisualContent::MakeHandles();
    HideRotateHandle(*this);
    Handles().Add({
        .GetterPoint = [this] { return Point1; },
        .MoverPoint = [this](TPointF target) { MoveEnd(target, 1); },
    });
    Handles().Add({
        .GetterPoint = [this] { return Point2; },
        .MoverPoint = [this](TPointF target) { MoveEnd(target, 2); },
    });
}

void TVLine::MakeMeasures() {
    // From left to right, so that the caption is never upside down.
    Measures().Add({
        .LineVisible = false,
        .GetterPoint1 = [this] { return Point1.X < Point2.X ? Point1 : Point2; },
        .GetterPoint2 = [this] { return Point1.X < Point2.X ? Point2 : Point1; },
        .GetterCaption = [this] { return PixelCaption(PointDistance(Point1, Point2) * Basic().Scale); },
    });
}

void TVLine::MoveEnd(TPointF target, int end) {
    const std::optional<TPointF> dragged = GroupToClone(target);
    if (!dragged) return;
    const TPointF other = end == 1 ? FClonePoint2 : FClonePoint1;
    const TPointF moved = StoredBasic().RotationZ == 0 ? SnappedToAxesOf(other, *dragged) : *dragged;

    Basic().SetTranslation(CloneMatrix().Map(PointMiddle(moved, other)));
    // While an action runs the origin does not follow, so ask where it is.
    const TPointF origin = GroupToClone(Basic().Translation()).value_or(TPointF{});
    Point1 = (end == 1 ? moved : other) - origin;
    Point2 = (end == 1 ? other : moved) - origin;
}

bool TVLine::TestHit(TPointF point, const TMatrix& m) {
    const std::optional<TPointF> local = ViewToItem(point, m);
    return local && IsPointOnSegment(*local, Point1, Point2, Size / 2 + kHitReach);
}

bool TVLine::IntersectsWith(const TRectF& rect, const TMatrix& m) {
    return RubberBandCatches(rect, CreatePolylineGeometry({Point1, Point2}), m);
}

void TVLine::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    for (const TPointF end : {Point1, Point2}) points.push_back((Matrix() * m).Map(end));
}

void TVLine::PaintLine(TD2DCanvas& canvas, const TMatrix& m, float progress) const {
    const TPointF middle = PointMiddle(Point1, Point2);
    const TPointF half = (Point2 - middle) * progress;
    canvas.DeviceContext().SetTransform(Matrix() * m);
    canvas.SetPen(Color, Size);
    canvas.DrawLine(middle - half, middle + half);
}

void TVLine::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    PaintLine(canvas, m, 1);
}

void TVLine::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    PaintLine(canvas, m, progress);
    handled = true;
}

void TVLine::Open(const TDocument& doc, bool loadResources) {
    TVVisualContent::Open(doc, loadResources);
    Size = doc["Size"].ToSingle();
    Color = doc["Color"].ToInteger();
    Point1 = OpenPoint(doc["Point1"]);
    Point2 = OpenPoint(doc["Point2"]);
}

TDocument TVLine::Save() const {
    TDocument doc = TVVisualContent::Save();
    doc.Set("Size", Size);
    doc.Set("Color", Color);
    doc.Set("Point1", SavePoint(Point1));
    doc.Set("Point2", SavePoint(Point2));
    return doc;
}

void TVLine::Assign(const TVMedia& source) {
    if (const auto* line = dynamic_cast<const TVLine*>(&source)) {
        Size = line->Size;
        Color = line->Color;
        Point1 = line->Point1;
        Point2 = line->Point2;
    }
    TVVisualContent::Assign(source);
}

void TVLine::ApplyFrom(const TVMedia& source, int verb) {
    TVVisualContent::ApplyFrom(source, verb);
    if (const auto* line = StyleSource<TVLine>(source, verb)) {
        Size = line->Size;
        Color = line->Color;
    }
}

void TVLine::Clone() {
    FClonePoint1 = Point1;
    FClonePoint2 = Point2;
    TVVisualContent::Clone();
}

void TVLine::RestoreClone() {
    Point1 = FClonePoint1;
    Point2 = FClonePoint2;
    TVVisualContent::RestoreClone();
}
