#include "model/items/UVVisualContent.h"

#include <QScopeGuard>

#include "foundation/canvas/UD2DCanvas.h"
#include "model/effects/UFxCollection.h"
#include "model/transitions/UVTransition.h"

TVVisualContent::TVVisualContent()
    : FTransitionIn(std::make_unique<TVTransition>(*this, directionIn)),
      FTransitionOut(std::make_unique<TVTransition>(*this, directionOut)),
      FFxs(std::make_unique<TFxCollection>()) {
    for (TVTransition* transition : Transitions()) {
        transition->Collection().Default().OnPaintTo =
            std::bind_front(&TVVisualContent::PaintDefaultTransitionTo, this);
    }
    FFxs->Add(fxDropShadow);
}

TVVisualContent::~TVVisualContent() = default;

float TVVisualContent::InDuration() const {
    return FTransitionIn->Duration;
}

float TVVisualContent::OutDuration() const {
    return FTransitionOut->Duration;
}

void TVVisualContent::PaintTo(TD2DCanvas& canvas, const TMatrix& m) {
    std::vector<TVTransition*> active;
    std::ranges::copy_if(Transitions(), std::back_inserter(active), &TVTransition::Active);
    if (active.empty() && !FFxs->RequestRenderTarget()) return PaintContentTo(canvas, m);

    PaintOffscreen(canvas, m, active);
    TDeviceContext& target = canvas.DeviceContext();
    TPicture picture = canvas.Bitmap();
    FFxs->Apply(m, picture);
    for (const TVTransition* transition : active) transition->Apply(target, m, picture);
    target.SetTransform({});
    target.DrawPicture(picture);
    for (const TVTransition* transition : active) transition->PaintOverlay(canvas, m);
}

void TVVisualContent::PaintOffscreen(TD2DCanvas& canvas, const TMatrix& m, std::span<TVTransition* const> active) {
    TD2DCanvas offscreen(canvas.BitmapRenderTarget());
    offscreen.BeginDraw();
    const auto endDraw = qScopeGuard([&] { offscreen.EndDraw(); });
    offscreen.Clear(kTransparent);

    bool handled = false;
    for (const TVTransition* transition : active) transition->PaintTo(offscreen, m, handled);
    if (!handled) PaintContentTo(offscreen, m);
    for (const TVTransition* transition : active) transition->PostPaintTo(offscreen, m);
}

void TVVisualContent::Refresh() {
    TVActionContent::Refresh();
    for (TVTransition* transition : Transitions()) transition->Refresh();
}

void TVVisualContent::Open(const TDocument& doc, bool loadResources) {
    TVActionContent::Open(doc, loadResources);
    FTransitionIn->Open(doc["TransitionIn"].AsDocument());
    FTransitionOut->Open(doc["TransitionOut"].AsDocument());
    if (doc.Contains("Fxs")) FFxs->Open(doc["Fxs"].AsArray());
}

TDocument TVVisualContent::Save() const {
    TDocument doc = TVActionContent::Save();
    doc.Set("TransitionIn", FTransitionIn->Save());
    doc.Set("TransitionOut", FTransitionOut->Save());
    doc.Set("Fxs", FFxs->Save());
    return doc;
}

void TVVisualContent::Assign(const TVMedia& source) {
    if (const auto* content = dynamic_cast<const TVVisualContent*>(&source)) {
        FTransitionIn->Assign(content->TransitionIn());
        FTransitionOut->Assign(content->TransitionOut());
        FFxs->Assign(content->Fxs());
    }
    TVActionContent::Assign(source);
}

void TVVisualContent::ApplyFrom(const TVMedia& source, int verb) {
    TVActionContent::ApplyFrom(source, verb);
    const auto& content = dynamic_cast<const TVVisualContent&>(source);
    const auto assignToBoth = [this](const TVTransition& model) {
        for (TVTransition* transition : Transitions()) transition->AssignStyle(model);
    };
    switch (verb) {
        case kApplyTransitionIn: return FTransitionIn->AssignStyle(content.TransitionIn());
        case kApplyTransitionOut: return FTransitionOut->AssignStyle(content.TransitionOut());
        case kApplyTransitionInToBoth: return assignToBoth(content.TransitionIn());
        case kApplyTransitionOutToBoth: return assignToBoth(content.TransitionOut());
    }
}

void TVVisualContent::SetSelected(bool selected) {
    for (TVTransition* transition : Transitions()) transition->SetSelected(false);
    TVActionContent::SetSelected(selected);
}

void TVVisualContent::TrimLeft() {
    FTransitionIn->Duration = 0;
    TVActionContent::TrimLeft();
    FTransitionOut->Duration = std::min(OutDuration(), Duration());
}

void TVVisualContent::TrimRight() {
    FTransitionOut->Duration = 0;
    TVActionContent::TrimRight();
    FTransitionIn->Duration = std::min(InDuration(), Duration());
}

void TVVisualContent::Clone() {
    for (TVTransition* transition : Transitions()) transition->Clone();
    TVActionContent::Clone();
}

void TVVisualContent::RestoreClone() {
    for (TVTransition* transition : Transitions()) transition->RestoreClone();
    TVActionContent::RestoreClone();
}

void TVVisualContent::GetTimelineSnapValues(std::vector<float>& values) const {
    TVActionContent::GetTimelineSnapValues(values);
    if (InDuration() > 0) values.push_back(A() + InDuration());
    if (OutDuration() > 0) values.push_back(B() - OutDuration());
}

void TVVisualContent::DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    TVActionContent::DrawTimelineInsideTo(canvas, rect, pixelsPerMill);
    if (!Visible()) return;
    for (const TVTransition* transition : Transitions()) transition->DrawTo(canvas, rect, pixelsPerMill);
}
