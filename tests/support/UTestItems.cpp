#include "support/UTestItems.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/transitions/UVTransition.h"

TTestBox::TTestBox() {
    FType = mediaRectangle;
    FCapabilities = {mediaCanResize, mediaCanSplit, mediaCanTrim};
}

void TTestBox::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    canvas.SetBrush(Color);
    canvas.FillRectangle(BoundsRect());
}

void TTestBox::Open(const TDocument& doc, bool loadResources) {
    TVBoxResizeContent::Open(doc, loadResources);
    Color = doc["Color"].ToInteger();
}

TDocument TTestBox::Save() const {
    TDocument doc = TVBoxResizeContent::Save();
    doc.Set("Color", Color);
    return doc;
}

void TTestBox::Assign(const TVMedia& source) {
    if (const auto* box = dynamic_cast<const TTestBox*>(&source)) Color = box->Color;
    TVBoxResizeContent::Assign(source);
}

TTestBox& AddBox(TVGroup& group, float a, float b, float y) {
    TTestBox::Register();
    TTestBox& box = group.Add<TTestBox>();
    box.SetSpan(a, b);
    box.SetY(y);
    box.TransitionIn().Duration = 0;
    box.TransitionOut().Duration = 0;
    return box;
}

TVAction& AddMove(TVActionContent& item, float a, float b, TPointF target) {
    TVAction& action = item.Actions().Append();
    action.A = a;
    action.B = b;
    action.Ease = ttlinearTween;
    action.Data.SetTranslation(target);
    return action;
}

QImage Painted(QSize size, const std::function<void(TD2DCanvas&)>& paint) {
    TDeviceContext context(size);
    TD2DCanvas canvas(context);
    canvas.BeginDraw();
    canvas.Clear(ToColorF(kWhite));
    paint(canvas);
    canvas.EndDraw();
    return context.Snapshot();
}

QImage PaintGroup(TVGroup& group, QSize size) {
    const TMatrix centered = TMatrix::Translation(size.width() / 2.0, size.height() / 2.0);
    return Painted(size, [&](TD2DCanvas& canvas) { group.PaintChildrenTo(canvas, centered); });
}
