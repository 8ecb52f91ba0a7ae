#include "contents/annotations/text/UVCallout.h"

#include "contents/annotations/UAnnotations.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "model/transitions/UVTransitionPhases.h"

namespace {

constexpr float kLineWidth = 2;
/// Between the box and the line that runs along it.
constexpr float kLineGap = 4;
/// The share of the width by which a line under the box ends short of its right edge.
constexpr float kUnderlineInset = 0.2f;
/// Degrees from the axis of the arrow mark to each of its sides.
constexpr float kArrowSpread = 30;

}  // namespace

TVCallout::TVCallout() {
    FType = mediaCallout;
    FPages = {propActionContent, propTextEditor, propCallout, propVisualContentFxs};
    Padding = {10, 5, 10, 5};
    // As every change of the format does, this also fits the box, now with its padding.
    TextFormat().SetBold(true);
}

std::optional<TVCallout::TLeader> TVCallout::Leader() const {
    const TRectF box = BoundsRect();
    const TPointF anchor = AnchorPoint();
    if (box.Contains(anchor)) return std::nullopt;

    const bool below = anchor.Y > box.Bottom + kLineGap;
    const float y = below ? box.Bottom + kLineGap : box.Top - kLineGap;
    const TPointF left{box.Left, y};
    const TPointF right{below ? box.Right - kUnderlineInset * box.Width() : box.Right, y};
    return anchor.X <= 0 ? TLeader{left, right} : TLeader{right, left};
}

bool TVCallout::TestHit(TPointF point, const TMatrix& m) {
    const std::optional<TPointF> local = ViewToItem(point, m);
    const TRectF mark = TRectF::Around(AnchorPoint(), AnchorSize / 2, AnchorSize / 2);
    return TVPointer::TestHit(point, m) || (local && mark.Contains(*local));
}

void TVCallout::Move(float deltaX, float deltaY) {
    TVPointer::Move(deltaX, deltaY);
    KeepAnchorInPlace();
}

void TVCallout::PaintAnchor(TD2DCanvas& canvas, float scale) const {
    const TPointF anchor = AnchorPoint();
    const float size = AnchorSize * scale;
    if (size <= 0) return;
    canvas.SetPen(Fill.Color, kLineWidth);
    canvas.SetBrush(Fill.Color);
    switch (AnchorShape) {
        case anchorShapeCircle:
            canvas.DrawEllipse({anchor, size / 2, size / 2});
            return canvas.FillEllipse({anchor, size / 4, size / 4});
        case anchorShapeSquare:
            canvas.DrawRectangle(TRectF::Around(anchor, size / 2, size / 2));
            return canvas.FillRectangle(TRectF::Around(anchor, size / 4, size / 4));
        case anchorShapeArrow:
            const float angle = PointAngle(anchor, Leader().value_or(TLeader{}).Elbow);
            return canvas.FillGeometry(CreatePolygonGeometry({anchor, PointAtAngle(anchor, size, angle + kArrowSpread),
                                                              PointAtAngle(anchor, size, angle - kArrowSpread)}));
    }
}

void TVCallout::PaintLeader(TD2DCanvas& canvas, float progress) const {
    const std::optional<TLeader> leader = Leader();
    if (!leader) return;
    // A mitre would stick far out of a sharp elbow.
    canvas.DeviceContext().Stroke(PartialPolyline({AnchorPoint(), leader->Elbow, leader->End}, progress),
                                  ToColorF(Fill.Color), {.Width = kLineWidth, .Join = TLineJoin::Round});
}

void TVCallout::PaintBox(TD2DCanvas& canvas, float progress) const {
    const TRectF box = BoundsRect();
    const float lineSide = Leader().value_or(TLeader{}).Elbow.Y < 0 ? box.Top : box.Bottom;
    Fill.PaintTo(canvas, TRectF{box.Left, lineSide, box.Right, lineSide}.Interpolate(box, progress));
}

void TVCallout::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintAnchor(canvas, 1);
    PaintLeader(canvas, 1);
    PaintBox(canvas, 1);
    TVPointer::PaintContentTo(canvas, m);
}

void TVCallout::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    enum { phaseAnchor, phaseLeader, phaseBox, phaseText };
    const TVTransitionPhases phases({0.2f, 0.7f, 0.8f, 1}, progress);
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintAnchor(canvas, phases.ProgressOf(phaseAnchor));
    PaintLeader(canvas, phases.ProgressOf(phaseLeader));
    PaintBox(canvas, phases.ProgressOf(phaseBox));
    PaintTextSliding(canvas, m, slideFromBelow, phases.ProgressOf(phaseText));
    handled = true;
}

void TVCallout::Open(const TDocument& doc, bool loadResources) {
    TVPointer::Open(doc, loadResources);
    AnchorShape = EnumFromOrdinal(doc["AnchorShape"].AsInteger(), anchorShapeArrow, kDefaultAnchorShape);
    AnchorSize = doc["AnchorSize"].ToSingle();
    Fill.Open(doc["Fill"].AsDocument());
}

TDocument TVCallout::Save() const {
    TDocument doc = TVPointer::Save();
    doc.Set("AnchorShape", AnchorShape);
    doc.Set("AnchorSize", AnchorSize);
    doc.Set("Fill", Fill.Save());
    return doc;
}

void TVCallout::Assign(const TVMedia& source) {
    if (const auto* callout = dynamic_cast<const TVCallout*>(&source)) {
        AnchorShape = callout->AnchorShape;
        AnchorSize = callout->AnchorSize;
        Fill = callout->Fill;
    }
    TVPointer::Assign(source);
}

void TVCallout::ApplyFrom(const TVMedia& source, int verb) {
    TVPointer::ApplyFrom(source, verb);
    if (const auto* callout = StyleSource<TVCallout>(source, verb)) Fill = callout->Fill;
}
