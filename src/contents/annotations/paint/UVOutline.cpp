#include "contents/annotations/paint/UVOutline.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "platform/document/UDocument.h"

void TVOutline::PaintTo(TD2DCanvas& canvas, const TShape& shape) const {
    if (!IsVisible()) return;
    canvas.SetPen(Color, Size, TPenStyle::Solid, Opacity);
    canvas.DrawGeometry(shape);
}

void TVOutline::Open(const TDocument& doc) {
    Color = doc["Color"].ToInteger();
    Size = doc["Size"].ToSingle();
    Opacity = doc["Opacity"].ToSingle();
}

TDocument TVOutline::Save() const {
    return {{"Color", Color}, {"Size", Size}, {"Opacity", Opacity}};
}
