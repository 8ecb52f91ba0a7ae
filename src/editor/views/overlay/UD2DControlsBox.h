// The base of the canvas and timeline views: a scroll box with drawn buttons on top of everything else.
#pragma once

#include <deque>

#include "controls/canvas/UD2DScrollBox.h"
#include "editor/views/overlay/UD2DControl.h"

/// A press goes to the scroll bars first, then to the buttons, and to the view only when neither took it.
class TD2DControlsBox : public TD2DScrollBox {
public:
    using TD2DScrollBox::TD2DScrollBox;

    /// The new topmost button, which lives as long as the box.
    TD2DControl& AddControl(TD2DControl control = {});
    /// A button in the bottom right corner that shows `caption()`. `click` gets its place on the screen.
    TD2DControl& AddZoomBadge(TSizeF size, std::function<QString()> caption, TEvent<const QRect&> click);

protected:
    void D2DPaint() override;
    bool IsMouseCaptured() const override { return FIsControlPressed || TD2DScrollBox::IsMouseCaptured(); }
    bool D2DMouseDown(TShiftState shift, float x, float y) override;
    bool D2DMouseDrag(TShiftState shift, float x, float y) override;
    bool D2DMouseUp(TShiftState shift, float x, float y) override;
    bool D2DMouseHover(float x, float y) override;
    void D2DMouseLeave() override;

private:
    const TD2DControl* ControlAt(float x, float y) const;

    std::deque<TD2DControl> FControls;
    const TD2DControl* FHoveredControl = nullptr;
    bool FIsControlPressed = false;
};
