#include "contents/annotations/shapes/UVCircle.h"

TVCircle::TVCircle() : TVPaintedContent({foOutline, {kBlack, 0.3f}, {.Size = 6, .Color = kRed}}) {
    FType = mediaCircle;
    FPages = {propActionContent, propCircle, propVisualContentFxs};
    FEthnicColor = kShapeBlockColor;
}

void TVCircle::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    PaintCircle(canvas, m, Paint(), 1);
}

void TVCircle::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    PaintCircle(canvas, m, Paint(), progress);
    handled = true;
}
