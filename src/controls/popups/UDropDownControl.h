// The base of the controls that open a pop-up when pressed and look pressed until it closes.
#pragma once

#include "controls/base/UControl.h"

class TPopup;

class TDropDownControl : public TControl {
public:
    using TControl::TControl;

    bool IsDown() const { return FIsDown; }

    /// `below`, which are a pop-up's bounds under the control, or the nearest thing to them that is all on the screen.
    QRect KeptOnScreen(QRect below) const;

protected:
    /// Null when there is nothing to show.
    virtual TPopup* OpenPopup() = 0;

private:
    void MouseDown(const QMouseEvent& event) override;
    void LeaveUnlessPointedAt();

    bool FIsDown = false;
};
