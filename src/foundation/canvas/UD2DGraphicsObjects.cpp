#include "foundation/canvas/UD2DGraphicsObjects.h"

#include "foundation/canvas/UD2D11.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kPointsPerInch = 72;
constexpr float kDashedMiterLimit = 5;

}  // namespace

TLinearGradient TD2DGradientBrush::Handle() const {
    return {StartPoint, EndPoint, ToColorF(StartColor, StartOpacity), ToColorF(EndColor, EndOpacity)};
}

TStroke TD2DPen::StrokeStyle() const {
    TStroke stroke{.Width = Width, .Dash = Style};
    if (Style != TPenStyle::Solid) stroke.MiterLimit = kDashedMiterLimit;
    return stroke;
}

int TD2DFont::Size() const {
    return ScaleRounded(Height, -kPointsPerInch, TD2D11::kDpi);
}

void TD2DFont::SetSize(int size) {
    Height = ScaleRounded(size, -TD2D11::kDpi, kPointsPerInch);
}

int TD2DFont::PixelSize() const {
    return ScaleRounded(Size(), TD2D11::kDpi, kPointsPerInch);
}
