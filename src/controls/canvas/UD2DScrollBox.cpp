#include "controls/canvas/UD2DScrollBox.h"

#include <utility>

using TPart = TD2DScrollbar::TPart;

TD2DScrollBox::TD2DScrollBox(QWidget* parent, const QString& name) : TD2DPaintBox(parent, name) {
    HScrollbar.OnChange = [this] { HScrollbarChange(); };
    VScrollbar.OnChange = [this] { VScrollbarChange(); };
}

void TD2DScrollBox::SetTexture(const QString& fileName) {
    if (!Change(FTexture, fileName)) return;
    FTile = {};
    FTextureImage = {};
    FTextureImage.LoadFromFile(fileName);
}

void TD2DScrollBox::PaintTexture() {
    TDeviceContext& context = D2DCanvas().DeviceContext();
    if (FTextureImage.Handle().isNull()) {
        context.Clear(ToColorF(Color()));
    } else {
        // Tiles that map one to one onto the screen's pixels are copied by the row, not sampled by the pixel.
        const double ratio = context.PixelRatio();
        context.SetTransform(TMatrix::Scale(1 / ratio, 1 / ratio));
        context.FillRectangle(TRectF::From(context.Target().rect()), TTiledImage{Tile(ratio)});
    }
    context.SetTransform({});
}

void TD2DScrollBox::D2DPaint() {
    TD2DPaintBox::D2DPaint();
    for (const TD2DScrollbar* bar : {&HScrollbar, &VScrollbar}) {
        if (bar->Visible) bar->PaintTo(D2DCanvas(), bar == FHoveredThumb);
    }
}

bool TD2DScrollBox::D2DMouseDown(TShiftState, float x, float y) {
    const auto [bar, part] = HitTestScrollbars(x, y);
    FDragged = bar;
    if (!bar) return false;
    FPressPoint = {x, y};
    if (part == TPart::Track) bar->SetPosition(bar->Along(FPressPoint - bar->Rect().TopLeft()) / bar->ScrollUnit());
    bar->Clone();
    update();
    return true;
}

bool TD2DScrollBox::D2DMouseDrag(TShiftState shift, float x, float y) {
    if (!FDragged) return false;
    // A dialog that opened during the drag has taken the release.
    if (!shift.Left && !shift.Middle) return TD2DScrollBox::D2DMouseUp(shift, x, y);
    const float distance = FDragged->Along(TPointF{x, y} - FPressPoint);
    FDragged->SetPosition(FDragged->ClonePosition() + distance / FDragged->ScrollUnit());
    update();
    return true;
}

bool TD2DScrollBox::D2DMouseUp(TShiftState, float, float) {
    return std::exchange(FDragged, nullptr) != nullptr;
}

bool TD2DScrollBox::D2DMouseHover(float x, float y) {
    const auto [bar, part] = HitTestScrollbars(x, y);
    Change(FHoveredThumb, part == TPart::Thumb ? bar : nullptr);
    return bar != nullptr;
}

TD2DScrollBox::TScrollbarHit TD2DScrollBox::HitTestScrollbars(float x, float y) {
    for (TD2DScrollbar* bar : {&HScrollbar, &VScrollbar}) {
        const TPart part = bar->Visible ? bar->TestHit(x, y) : TPart::None;
        if (part != TPart::None) return {bar, part};
    }
    return {};
}

const QImage& TD2DScrollBox::Tile(double pixelRatio) {
    const QSize size = FTextureImage.Handle().size() * pixelRatio;
    if (FTile.size() != size) FTile = FTextureImage.Handle().scaled(size);
    return FTile;
}
