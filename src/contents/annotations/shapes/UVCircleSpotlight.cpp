#include "contents/annotations/shapes/UVCircleSpotlight.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "platform/drawing/UImageEffects.h"

TVCircleSpotlight::TVCircleSpotlight() {
    FType = mediaCircleSpotlight;
    FPages = {propActionContent, propCircleSpotlight, propVisualContentFxs};
    FEthnicColor = 0x00EAEA;
    FRequestBackBuffer = true;
    Radius = 60;
}

void TVCircleSpotlight::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    if (BackBuffer().isNull()) return;
    TDeviceContext& context = canvas.DeviceContext();
    const TPicture beneath = TPicture::From(BackBuffer());
    context.DrawPicture(AdjustSaturation(beneath, 0));

    // The transform places the ring and the mask. A picture is drawn where it lies on the target.
    context.SetTransform(Matrix() * m);
    canvas.SetPen(kBlack);
    canvas.DrawEllipse(Circle());
    const TLayerScope spot(context, {.Mask = Circle()});
    context.DrawPicture(beneath);
}
