#include "contents/annotations/paint/UVFill.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "platform/document/UDocument.h"

void TVFill::PaintTo(TD2DCanvas& canvas, const TShape& shape) const {
    if (!IsVisible()) return;
    canvas.SetBrush(Color, TBrushStyle::Solid, Opacity);
    canvas.FillGeometry(shape);
}

void TVFill::Open(const TDocument& doc) {
    Color = doc["Color"].ToInteger();
    Opacity = doc["Opacity"].ToSingle();
}

TDocument TVFill::Save() const {
    return {{"Color", Color}, {"Opacity", Opacity}};
}
