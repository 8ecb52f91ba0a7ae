#include "contents/annotations/strokes/UVArrow.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kMinThickness = 8;
constexpr float kMinTipWidth = 10;
constexpr float kMaxTipWidth = 150;
constexpr float kMinTipHeight = 10;
constexpr float kMaxTipHeight = 200;
constexpr float kMaxTipAngle = 45;
/// The direction of a lower barb that does not lean.
constexpr float kStraightDown = 90;

/// On the other side of the arrow's axis.
TPointF Mirrored(TPointF point) {
    return {point.X, -point.Y};
}

/// Where the lower edge of the shaft meets the head.
TPointF Neck(const TVArrowForm& form) {
    return {0, form.Height / 2};
}

/// Where the lower edge of the shaft ends.
TPointF TailCorner(const TVArrowForm& form, float tailScale) {
    return {-form.Width, form.Height * tailScale / 2};
}

}  // namespace

TPointF TVArrowForm::Barb() const {
    return PointAtAngle(Neck(*this), TipHeight, kStraightDown + TipAngle);
}

TVArrow::TVArrow() : TVPaintedContent({foFill, {kRed, 0.9f}, {.Size = 2, .Color = kWhite}}) {
    FType = mediaArrow;
    FPages = {propActionContent, propArrow, propVisualContentFxs};
    FIcon = kStrokeIcon;
    FEthnicColor = kShapeBlockColor;
}

void TVArrow::SetForm(const TVArrowForm& form) {
    FForm = form;
    FGeometry.reset();
}

void TVArrow::SetTail(TVArrowTail tail) {
    FTail = tail;
    FGeometry.reset();
}

void TVArrow::SetTailScale(float scale) {
    FTailScale = scale;
    FGeometry.reset();
}

void TVArrow::Refresh() {
    TVPaintedContent::Refresh();
    FGeometry.reset();
}

const TShape& TVArrow::Geometry() const {
    if (!FGeometry) FGeometry = BuildGeometry();
    return *FGeometry;
}

TShape TVArrow::BuildGeometry() const {
    const TPointF corner = TailCorner(FForm, FTailScale);
    TShape shape;
    shape.MoveTo({FForm.TipWidth, 0}).LineTo(FForm.Barb()).LineTo(Neck(FForm)).LineTo(corner);
    switch (FTail) {
        case tailSquare: shape.LineTo(Mirrored(corner)); break;
        case tailRound: shape.QuadraticTo({corner.X - FForm.Height / 3, 0}, Mirrored(corner)); break;
        case tailTriangle: shape.LineTo({corner.X - FForm.Height / 2, 0}).LineTo(Mirrored(corner)); break;
    }
    return shape.LineTo(Mirrored(Neck(FForm))).LineTo(Mirrored(FForm.Barb())).Close();
}

void TVArrow::MakeHandles() {
    TVPaintedContent::MakeHandles();
    HideRotateHandle(*this);
    const auto mover = [this](void (TVArrow::*drag)(TPointF)) {
        return [this, drag](TPointF target) {
            if (const std::optional<TPointF> point = GroupToClone(target)) (this->*drag)(*point);
            FGeometry.reset();
        };
    };
    const auto tail = [this] { return TPointF{-FForm.Width, 0}; };
    const auto shaftEdge = [this] { return Mirrored(PointMiddle(Neck(FForm), TailCorner(FForm, FTailScale))); };
    const auto tip = [this] { return TPointF{FForm.TipWidth, 0}; };
    const auto barb = [this] { return FForm.Barb(); };
    Handles().Add({
        .Shape = handleShapeSquare,
        .Tag = messageActionContentRotatedZ,
        .GetterPoint = tail,
        .MoverPoint = mover(&TVArrow::DragTail),
    });
    Handles().Add({.CanSnap = false, .GetterPoint = shaftEdge, .MoverPoint = mover(&TVArrow::DragThickness)});
    Handles().Add({.GetterPoint = tip, .MoverPoint = mover(&TVArrow::DragHead)});
    Handles().Add({.CanSnap = false, .GetterPoint = barb, .MoverPoint = mover(&TVArrow::DragBarb)});
}

void TVArrow::DragTail(TPointF point) {
    FForm.Width = PointDistance({}, point);
    Basic().RotationZ = NormalizeAngle(CloneBasic().RotationZ + PointAngle(point, {}));
}

void TVArrow::DragThickness(TPointF point) {
    FForm.Height = std::max(-2 * point.Y, kMinThickness);
}

void TVArrow::DragHead(TPointF point) {
    FForm.TipWidth = Clamp(point.X, kMinTipWidth, kMaxTipWidth);
}

void TVArrow::DragBarb(TPointF point) {
    const TPointF neck = Neck(FForm);
    point.Y = std::max(point.Y, neck.Y);
    FForm.TipHeight = Clamp(PointDistance(neck, point), kMinTipHeight, kMaxTipHeight);
    FForm.TipAngle = Clamp(PointAngle(neck, point) - kStraightDown, 0, kMaxTipAngle);
}

void TVArrow::MakeMeasures() {
    const auto aboveBarb = [this](float x) { return TPointF{x, -FForm.Barb().Y}; };
    Measures().Add({
        .GetterPoint1 = [this, aboveBarb] { return aboveBarb(-FForm.Width); },
        .GetterPoint2 = [this, aboveBarb] { return aboveBarb(FForm.TipWidth); },
        .GetterCaption = [this] { return PixelCaption((FForm.Width + FForm.TipWidth) * Basic().Scale); },
    });
}

bool TVArrow::TestHit(TPointF point, const TMatrix& m) {
    const std::optional<TPointF> local = ViewToItem(point, m);
    return local && Geometry().FillContains(*local);
}

bool TVArrow::IntersectsWith(const TRectF& rect, const TMatrix& m) {
    return RubberBandCatches(rect, Geometry(), m);
}

void TVArrow::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    AppendBoundsCorners(points, Geometry(), Matrix() * m);
}

void TVArrow::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintShape(canvas, Geometry());
}

void TVArrow::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    TVFillOutline faded = Paint();
    faded.Fill.Opacity *= progress;
    faded.Outline.Opacity *= progress;
    canvas.DeviceContext().SetTransform(TMatrix::Translation(-FForm.Width * (1 - progress), 0) * Matrix() * m);
    faded.PaintShape(canvas, Geometry());
    handled = true;
}

void TVArrow::Open(const TDocument& doc, bool loadResources) {
    TVPaintedContent::Open(doc, loadResources);
    SetForm({doc["Width"].ToSingle(), doc["Height"].ToSingle(), doc["TipWidth"].ToSingle(), doc["TipHeight"].ToSingle(),
             doc["TipAngle"].ToSingle()});
    SetTail(EnumFromOrdinal(doc["Tail"].AsInteger(), tailTriangle, kDefaultTail));
    SetTailScale(doc["TailScale"].ToSingle());
}

void TVArrow::SaveForm(TDocument& doc) const {
    doc.Set("Width", FForm.Width);
    doc.Set("Height", FForm.Height);
    doc.Set("TipWidth", FForm.TipWidth);
    doc.Set("TipHeight", FForm.TipHeight);
    doc.Set("TipAngle", FForm.TipAngle);
    doc.Set("Tail", FTail);
    doc.Set("TailScale", FTailScale);
}

void TVArrow::Assign(const TVMedia& source) {
    if (const auto* arrow = dynamic_cast<const TVArrow*>(&source)) {
        SetForm(arrow->FForm);
        SetTail(arrow->FTail);
        SetTailScale(arrow->FTailScale);
    }
    TVPaintedContent::Assign(source);
}

void TVArrow::Clone() {
    FCloneForm = FForm;
    TVPaintedContent::Clone();
}

void TVArrow::RestoreClone() {
    SetForm(FCloneForm);
    TVPaintedContent::RestoreClone();
}
