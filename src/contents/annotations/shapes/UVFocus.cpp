#include "contents/annotations/shapes/UVFocus.h"

#include "contents/annotations/UAnnotations.h"
#include "contents/annotations/paint/UVFill.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/transitions/UVTransition.h"

namespace {

/// How many times its size a round hole is when it starts to close in.
constexpr float kOpenHoleScale = 5;

}  // namespace

template <class TBase>
TVFocus<TBase>::TVFocus(TVMediaType mediaType, TPropPage page) {
    this->FType = mediaType;
    this->FPages = {propActionContent, page};
    this->FIcon = kShapeIcon;
    this->FEthnicColor = 0x747474;
    this->TransitionIn().Collection().KeepOnlyDefault();
    this->TransitionOut().Collection().KeepOnlyDefault();
}

template <class TBase>
void TVFocus<TBase>::PaintFocus(TD2DCanvas& canvas, const TMatrix& m, float progress) const {
    TDeviceContext& context = canvas.DeviceContext();
    TShape outside(TRectF::FromSize({}, context.Size()));
    outside.Add(Hole(progress).Transformed(this->Matrix() * m));
    context.SetTransform({});
    TVFill{kBlack, Opacity * progress}.PaintTo(canvas, outside);
}

template <class TBase>
void TVFocus<TBase>::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    PaintFocus(canvas, m, 1);
}

template <class TBase>
void TVFocus<TBase>::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    PaintFocus(canvas, m, progress);
    handled = true;
}

template <class TBase>
void TVFocus<TBase>::Open(const TDocument& doc, bool loadResources) {
    TBase::Open(doc, loadResources);
    Opacity = doc["Opacity"].ToSingle();
}

template <class TBase>
TDocument TVFocus<TBase>::Save() const {
    TDocument doc = TBase::Save();
    doc.Set("Opacity", Opacity);
    return doc;
}

template <class TBase>
void TVFocus<TBase>::Assign(const TVMedia& source) {
    if (const auto* focus = dynamic_cast<const TVFocus*>(&source)) Opacity = focus->Opacity;
    TBase::Assign(source);
}

template <class TBase>
void TVFocus<TBase>::ApplyFrom(const TVMedia& source, int verb) {
    TBase::ApplyFrom(source, verb);
    if (const auto* focus = StyleSource<TVFocus>(source, verb)) Opacity = focus->Opacity;
}

template class TVFocus<TVCircleContent>;
template class TVFocus<TVBoxResizeContent>;

TVCircleFocus::TVCircleFocus() : TVFocus(mediaCircleFocus, propCircleFocus) {
    Radius = 100;
}

TShape TVCircleFocus::Hole(float progress) const {
    const float radius = Radius * std::lerp(kOpenHoleScale, 1.0f, progress);
    return TEllipse{{}, radius, radius};
}

TVRectangleFocus::TVRectangleFocus() : TVFocus(mediaRectangleFocus, propRectangleFocus) {}

TShape TVRectangleFocus::Hole(float /*progress*/) const {
    return BoundsRect();
}
