#include "contents/annotations/shapes/UVProgressBar.h"

#include "contents/annotations/UAnnotations.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/items/UVRenderingParams.h"
#include "platform/base/UNumbers.h"

namespace {

/// Shows both colours wherever the playhead is.
constexpr float kShareWhileEditing = 0.5f;

}  // namespace

TVProgressBar::TVProgressBar() {
    FType = mediaProgressBar;
    FPages = {propActionContent, propProgressBar, propVisualContentFxs};
    FIcon = kShapeIcon;
    FEthnicColor = kCounterBlockColor;
    SetSize({400, 35});
}

void TVProgressBar::MakeHandles() {
    TVBoxResizeContent::MakeHandles();
    HandleCenter().Visible = false;
    HideRotateHandle(*this);
    ShowOnlyBoxHandles(*this, {boxMiddleRight, boxMiddleBottom});
}

void TVProgressBar::MakeMeasures() {
    TVBoxResizeContent::MakeMeasures();
    TightenMeasures(*this);
}

void TVProgressBar::PaintBar(TD2DCanvas& canvas, const TMatrix& m, const TRectF& rect) const {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    Background.PaintTo(canvas, rect);
    if (Duration() == 0) return;
    const bool editing = RenderingParams().Mode == renderingEdit;
    const float share = editing ? kShareWhileEditing : Clamp(LocalTime() / Duration(), 0, 1);
    Fill.PaintTo(canvas, TRectF::FromSize(rect.TopLeft(), {rect.Width() * share, rect.Height()}));
}

void TVProgressBar::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    PaintBar(canvas, m, BoundsRect());
}

void TVProgressBar::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    // It grows from the side that faces the nearer edge of the canvas.
    const TRectF box = BoundsRect();
    const float edge = StoredBasic().TranslateY > 0 ? box.Bottom : box.Top;
    PaintBar(canvas, m, TRectF{box.Left, edge, box.Right, edge}.Interpolate(box, progress));
    handled = true;
}

void TVProgressBar::Open(const TDocument& doc, bool loadResources) {
    TVBoxResizeContent::Open(doc, loadResources);
    Fill.Open(doc["Fill"].AsDocument());
    Background.Open(doc["Background"].AsDocument());
}

TDocument TVProgressBar::Save() const {
    TDocument doc = TVBoxResizeContent::Save();
    doc.Set("Background", Background.Save());
    doc.Set("Fill", Fill.Save());
    return doc;
}

void TVProgressBar::CopyStyle(const TVProgressBar& source) {
    Fill = source.Fill;
    Background = source.Background;
}

void TVProgressBar::Assign(const TVMedia& source) {
    if (const auto* bar = dynamic_cast<const TVProgressBar*>(&source)) CopyStyle(*bar);
    TVBoxResizeContent::Assign(source);
}

void TVProgressBar::ApplyFrom(const TVMedia& source, int verb) {
    TVBoxResizeContent::ApplyFrom(source, verb);
    if (const auto* bar = StyleSource<TVProgressBar>(source, verb)) CopyStyle(*bar);
}
