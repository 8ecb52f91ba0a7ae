#include "contents/annotations/shapes/UVCircleContent.h"

#include "contents/annotations/UAnnotations.h"
#include "contents/annotations/paint/UVFillOutlineMode.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/math/UUtilsTrigonometry.h"

namespace {

constexpr float kMinRadius = 10;
/// Half the width of the band in which a circle that is not filled can be hit.
constexpr float kRimReach = 10;

}  // namespace

TVCircleContent::TVCircleContent() {
    FIcon = kShapeIcon;
}

void TVCircleContent::MakeHandles() {
    TVVisualContent::MakeHandles();
    HideRotateHandle(*this);
    const auto rim = [this] { return TPointF{Radius, 0}; };
    const auto dragRadius = [this](TPointF target) {
        if (const std::optional<TPointF> point = GroupToClone(target)) Radius = std::max(point->X, kMinRadius);
    };
    FHandleRadius = &Handles().Add({
        .Shape = handleShapeSquare,
        .LineTo = &HandleCenter(),
        .GetterPoint = rim,
        .MoverPoint = dragRadius,
    });
}

void TVCircleContent::MakeMeasures() {
    Measures().Add({
        .Margin = 2,
        .LineVisible = false,
        .GetterPoint2 = [this] { return FHandleRadius->Point(); },
        .GetterCaption = [this] { return PixelCaption(Radius * Basic().Scale); },
    });
}

bool TVCircleContent::TestHit(TPointF point, const TMatrix& m) {
    const std::optional<TPointF> local = ViewToItem(point, m);
    if (!local) return false;
    return IsFilled() ? IsPointInCircle({}, Radius, *local) : IsPointOnRing({}, Radius, *local, kRimReach);
}

bool TVCircleContent::IntersectsWith(const TRectF& rect, const TMatrix& m) {
    return RubberBandCatches(rect, Circle(), m);
}

void TVCircleContent::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    TVVisualContent::GetTransformedPoints(points, m);
    const TMatrix toView = Matrix() * m;
    for (const TPointF rim : {TPointF{Radius, 0}, {0, Radius}, {-Radius, 0}, {0, -Radius}}) {
        points.push_back(toView.Map(rim));
    }
}

void TVCircleContent::PaintCircle(TD2DCanvas& canvas, const TMatrix& m, const TVFillOutline& paint,
                                  float progress) const {
    const TVShapeDrawIn drawIn(paint, progress);
    const float disc = (Radius - paint.Outline.Size / 2) * drawIn.Fill;
    canvas.DeviceContext().SetTransform(Matrix() * m);
    if (disc > 0) paint.Fill.PaintTo(canvas, TEllipse{{}, disc, disc});
    if (drawIn.Outline > 0) paint.Outline.PaintTo(canvas, CreateArcGeometry(0, drawIn.Outline * 360, {}, Radius));
}

void TVCircleContent::Open(const TDocument& doc, bool loadResources) {
    TVVisualContent::Open(doc, loadResources);
    Radius = doc["Radius"].ToSingle();
}

TDocument TVCircleContent::Save() const {
    TDocument doc = TVVisualContent::Save();
    doc.Set("Radius", Radius);
    return doc;
}

void TVCircleContent::Assign(const TVMedia& source) {
    if (const auto* circle = dynamic_cast<const TVCircleContent*>(&source)) Radius = circle->Radius;
    TVVisualContent::Assign(source);
}

void TVCircleContent::Clone() {
    FCloneRadius = Radius;
    TVVisualContent::Clone();
}

void TVCircleContent::RestoreClone() {
    Radius = FCloneRadius;
    TVVisualContent::RestoreClone();
}
