#include "editor/views/overlay/UD2DControlsBox.h"

#include "editor/views/overlay/UOverlayPaint.h"

TD2DControl& TD2DControlsBox::AddControl(TD2DControl control) {
    return FControls.emplace_back(std::move(control));
}

TD2DControl& TD2DControlsBox::AddZoomBadge(TSizeF size, std::function<QString()> caption, TEvent<const QRect&> click) {
    const auto bounds = [this, size] {
        return TRectF::FromSize(ClientRect().BottomRight() - TPointF{size.Width, size.Height}, size);
    };
    const auto paint = [caption](TD2DCanvas& canvas, const TRectF& rect, bool hovered) {
        canvas.SetBrush(kSilver, TBrushStyle::Solid, hovered ? 1 : 0.4f);
        canvas.FillRoundedRectangle({rect, kOverlayRadius, kOverlayRadius});
        SetOverlayFont(canvas, kBlack);
        DrawCenteredText(canvas, rect, caption());
    };
    const auto press = [this, bounds, click] { click(bounds().ToQt().toRect().translated(mapToGlobal(QPoint()))); };
    return AddControl({.GetterRect = bounds, .Painter = paint, .Clicker = press});
}

void TD2DControlsBox::D2DPaint() {
    TD2DScrollBox::D2DPaint();
    D2DCanvas().DeviceContext().SetTransform({});
    for (const TD2DControl& control : FControls) {
        if (control.Visible) control.PaintTo(D2DCanvas(), &control == FHoveredControl);
    }
}

bool TD2DControlsBox::D2DMouseDown(TShiftState shift, float x, float y) {
    if (TD2DScrollBox::D2DMouseDown(shift, x, y)) return true;
    const TD2DControl* control = ControlAt(x, y);
    FIsControlPressed = control != nullptr;
    if (control) control->Click();
    return control != nullptr;
}

bool TD2DControlsBox::D2DMouseDrag(TShiftState shift, float x, float y) {
    if (!FIsControlPressed) return TD2DScrollBox::D2DMouseDrag(shift, x, y);
    // A pop-up that the button opened has taken the release.
    FIsControlPressed = shift.Left || shift.Middle;
    return true;
}

bool TD2DControlsBox::D2DMouseUp(TShiftState shift, float x, float y) {
    return std::exchange(FIsControlPressed, false) || TD2DScrollBox::D2DMouseUp(shift, x, y);
}

bool TD2DControlsBox::D2DMouseHover(float x, float y) {
    const bool overScrollbar = TD2DScrollBox::D2DMouseHover(x, y);
    Change(FHoveredControl, overScrollbar ? nullptr : ControlAt(x, y));
    return overScrollbar || FHoveredControl;
}

void TD2DControlsBox::D2DMouseLeave() {
    TD2DScrollBox::D2DMouseLeave();
    Change(FHoveredControl, nullptr);
}

const TD2DControl* TD2DControlsBox::ControlAt(float x, float y) const {
    const auto found = std::find_if(FControls.rbegin(), FControls.rend(), [&](const TD2DControl& control) {
        return control.Visible && control.TestHit(x, y);
    });
    return found == FControls.rend() ? nullptr : &*found;
}
