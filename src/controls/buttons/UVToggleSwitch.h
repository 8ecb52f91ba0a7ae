// An on/off switch with a caption beside it.
#pragma once

#include "controls/base/UControl.h"

/// The side of the caption on which the switch sits.
enum TVToggleSwitchAlign { alSwitchLeft, alSwitchRight };

class TVToggleSwitch : public TControl {
public:
    explicit TVToggleSwitch(QWidget* parent = nullptr, const QString& name = {});

    bool Checked() const { return FChecked; }
    /// Fires nothing.
    void SetChecked(bool checked) { Change(FChecked, checked); }

    void SetSwitchAlign(TVToggleSwitchAlign align) { Change(FSwitchAlign, align); }
    void SetSwitchColor(TColor color) { Change(FSwitchColor, color); }
    void SetSwitchCheckedColor(TColor color) { Change(FSwitchCheckedColor, color); }
    void SetThumbColor(TColor color) { Change(FThumbColor, color); }

    /// The switch itself: a press on the caption does nothing.
    QRect TrackRect() const;

    /// The user has toggled the switch.
    TEvent<> OnClick;

private:
    void Paint(QPainter& painter) override;
    void MouseDown(const QMouseEvent& event) override;
    void AdjustBounds() override;

    bool FChecked = false;
    TVToggleSwitchAlign FSwitchAlign = alSwitchLeft;
    TColor FSwitchColor = 0xCACACA;
    TColor FSwitchCheckedColor = 0xC08000;
    TColor FThumbColor = kWhite;
};
