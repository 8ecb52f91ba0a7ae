#include "contents/annotations/shapes/UVStep.h"

#include "contents/annotations/UAnnotations.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "platform/base/UNumbers.h"
#include "platform/text/UFonts.h"

namespace {

/// From the edge of the disc to the middle of the ring.
constexpr float kRingInset = 5;
/// Digits have no descenders, so a centred line of them would sit low.
constexpr float kNumberLift = 2;

}  // namespace

TVStep::TVStep() {
    FType = mediaStep;
    FPages = {propActionContent, propStep, propVisualContentFxs};
    FEthnicColor = kCounterBlockColor;
}

int TVStep::StepIndex() const {
    int index = 1;
    for (const TVMedia* other : Group()->Children()) {
        if (other->MediaType() == mediaStep && other->Visible() && other->A() < A()) ++index;
    }
    return index;
}

void TVStep::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    Fill.PaintTo(canvas, Circle());
    Outline.PaintTo(canvas, TEllipse{{}, Radius - kRingInset, Radius - kRingInset});

    canvas.SetFontName(kDefaultFontFamily);
    canvas.SetFontColor(kWhite);
    canvas.Font.Height = Round(-Radius);
    canvas.TextRect(Circle().Bounds().Shifted(0, -kNumberLift), QString::number(StepIndex()),
                    {TTextFlag::Center, TTextFlag::SingleLine, TTextFlag::VerticalCenter});
}

void TVStep::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    PaintCircle(canvas, m, {foFillAndOutline, Fill, Outline}, progress);
    handled = true;
}

void TVStep::Open(const TDocument& doc, bool loadResources) {
    TVCircleContent::Open(doc, loadResources);
    Outline.Open(doc["Outline"].AsDocument());
    Fill.Open(doc["Fill"].AsDocument());
}

TDocument TVStep::Save() const {
    TDocument doc = TVCircleContent::Save();
    doc.Set("Outline", Outline.Save());
    doc.Set("Fill", Fill.Save());
    return doc;
}

void TVStep::CopyStyle(const TVStep& source) {
    Outline = source.Outline;
    Fill = source.Fill;
}

void TVStep::Assign(const TVMedia& source) {
    if (const auto* step = dynamic_cast<const TVStep*>(&source)) CopyStyle(*step);
    TVCircleContent::Assign(source);
}

void TVStep::ApplyFrom(const TVMedia& source, int verb) {
    TVCircleContent::ApplyFrom(source, verb);
    if (const auto* step = StyleSource<TVStep>(source, verb)) CopyStyle(*step);
}
