#include "contents/annotations/paint/UVFillOutlineMode.h"

#include "model/transitions/UVTransitionPhases.h"
#include "platform/document/UDocument.h"

void TVFillOutline::PaintShape(TD2DCanvas& canvas, const TShape& shape) const {
    if (UsesFill()) Fill.PaintTo(canvas, shape);
    if (UsesOutline()) Outline.PaintTo(canvas, shape);
}

void TVFillOutline::OpenPaint(const TDocument& doc) {
    FillOutlineMode = EnumFromOrdinal(doc["FillOutlineMode"].AsInteger(), foOutline, FillOutlineMode);
    Fill.Open(doc["Fill"].AsDocument());
    Outline.Open(doc["Outline"].AsDocument());
}

void TVFillOutline::SavePaint(TDocument& doc) const {
    doc.Set("FillOutlineMode", FillOutlineMode);
    doc.Set("Fill", Fill.Save());
    doc.Set("Outline", Outline.Save());
}

TVShapeDrawIn::TVShapeDrawIn(const TVFillOutline& paint, float progress) {
    enum { phaseFill, phaseRest, phaseOutline };
    const TVTransitionPhases phases({0.3f, 0.4f, 1}, progress);
    if (paint.UsesFill()) Fill = phases.ProgressOf(phaseFill);
    if (paint.UsesOutline()) Outline = paint.UsesFill() ? phases.ProgressOf(phaseOutline) : std::min(progress, 1.0f);
}
