#include "contents/annotations/text/UVPopup.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "model/transitions/UVTransitionPhases.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kCornerRadius = 7;
/// The scale that the bubble springs to before it settles.
constexpr float kOvershoot = 1.2f;

TShape BodyShape(TVPopup::TVPopupShape shape, const TRectF& bounds) {
    switch (shape) {
        case TVPopup::popupShapeCircle: return TEllipse{bounds.CenterPoint(), bounds.Width() / 2, bounds.Height() / 2};
        case TVPopup::popupShapeRoundRectangle: return TRoundedRect{bounds, kCornerRadius, kCornerRadius};
        case TVPopup::popupShapeRectangle: break;
    }
    return bounds;
}

/// A triangle whose base lies across the middle of `body`, and inside it.
TShape TailShape(TPointF tip, const TRectF& body, float baseWidth) {
    const TPointF center = body.CenterPoint();
    const auto corner = [&](float turn) {
        const TPointF point = PointAtAngle(center, baseWidth / 2, PointAngle(center, tip) + turn);
        return TPointF{Clamp(point.X, body.Left, body.Right), Clamp(point.Y, body.Top, body.Bottom)};
    };
    return CreatePolygonGeometry({tip, corner(-90), corner(90)});
}

}  // namespace

TVPopup::TVPopup() : TVPaintedContent({foFill, {kRed, 0.8f}, {.Size = 4, .Color = kWhite}}) {
    FType = mediaPopup;
    FPages = {propActionContent, propTextEditor, propPopup, propVisualContentFxs};
    Padding = {10, 10, 10, 12};
    // As every change of the format does, this also fits the box, now with its padding.
    TextFormat().SetTextAlignment(TTextAlignment::Center);
}

void TVPopup::SetShape(TVPopupShape shape) {
    FShape = shape;
    FGeometry.reset();
}

void TVPopup::SetPointerSize(float size) {
    FPointerSize = size;
    FGeometry.reset();
}

void TVPopup::SetAnchorPoint(TPointF point) {
    TVPointer::SetAnchorPoint(point);
    FGeometry.reset();
}

void TVPopup::Refresh() {
    TVPaintedContent::Refresh();
    FGeometry.reset();
}

TRectF TVPopup::BubbleBounds() const {
    if (FShape != popupShapeCircle) return BoundsRect();
    const float radius = std::hypot(Width(), Height()) / 2;
    return TRectF::Around({}, radius, radius);
}

TShape TVPopup::BuildBubble(float scale) const {
    const TRectF body = TMatrix::Scale(scale, scale, AnchorPoint()).MapBounds(BubbleBounds());
    if (body.IsEmpty()) return {};
    const float tailWidth = FPointerSize * scale;
    const float baseWidth = FShape == popupShapeCircle ? std::min(tailWidth, body.Width() / 2) : tailWidth;
    return BodyShape(FShape, body).United(TailShape(AnchorPoint(), body, baseWidth));
}

const TShape& TVPopup::Geometry() const {
    if (!FGeometry) FGeometry = BuildBubble(1);
    return *FGeometry;
}

void TVPopup::MakeHandles() {
    TVPointer::MakeHandles();
    HandleWidth().GetterPoint = [this] { return TPointF{Width() / 2, BubbleBounds().Top}; };
}

void TVPopup::MakeMeasures() {
    TVPointer::MakeMeasures();
    const auto topLeft = [this] { return BubbleBounds().TopLeft(); };
    MeasureWidth().GetterPoint1 = topLeft;
    MeasureWidth().GetterPoint2 = [this] { return BubbleBounds().TopRight(); };
    MeasureWidth().GetterCaption = [this] { return PixelCaption(BubbleBounds().Width() * StoredBasic().Scale); };
    MeasureHeight().GetterPoint1 = [this] { return BubbleBounds().BottomLeft(); };
    MeasureHeight().GetterPoint2 = topLeft;
    MeasureHeight().GetterCaption = [this] { return PixelCaption(BubbleBounds().Height() * StoredBasic().Scale); };
}

bool TVPopup::TestHit(TPointF point, const TMatrix& m) {
    const std::optional<TPointF> local = ViewToItem(point, m);
    return local && Geometry().FillContains(*local);
}

bool TVPopup::IntersectsWith(const TRectF& rect, const TMatrix& m) {
    return RubberBandCatches(rect, Geometry(), m);
}

void TVPopup::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    AppendBoundsCorners(points, Geometry(), Matrix() * m);
}

void TVPopup::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintShape(canvas, Geometry());
    TVPointer::PaintContentTo(canvas, m);
}

void TVPopup::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    enum { phaseSpring, phaseSettle, phaseText };
    const TVTransitionPhases phases({0.6f, 0.8f, 1}, progress);
    const float settled = phases.ProgressOf(phaseSettle);
    const float scale = std::lerp(kOvershoot * phases.ProgressOf(phaseSpring), 1.0f, settled);
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintShape(canvas, settled < 1 ? BuildBubble(scale) : Geometry());
    PaintTextSliding(canvas, m, slideFromBelow, phases.ProgressOf(phaseText));
    handled = true;
}

void TVPopup::Open(const TDocument& doc, bool loadResources) {
    TVPaintedContent::Open(doc, loadResources);
    SetShape(EnumFromOrdinal(doc["Shape"].AsInteger(), popupShapeRoundRectangle, kDefaultShape));
    SetPointerSize(doc["PointerSize"].ToSingle());
}

void TVPopup::SaveForm(TDocument& doc) const {
    doc.Set("Shape", FShape);
    doc.Set("PointerSize", FPointerSize);
}

void TVPopup::Assign(const TVMedia& source) {
    if (const auto* popup = dynamic_cast<const TVPopup*>(&source)) {
        SetShape(popup->FShape);
        SetPointerSize(popup->FPointerSize);
    }
    TVPaintedContent::Assign(source);
}
