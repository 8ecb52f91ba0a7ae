// A dial for an angle in whole degrees, with a caption that turns with it.
#pragma once

#include <vector>

#include "controls/base/UControl.h"

class TVAngle : public TControl {
public:
    explicit TVAngle(QWidget* parent = nullptr, const QString& name = {});

    /// From 0 to 360, clockwise from three o'clock.
    int Value() const { return FValue; }
    /// Any value but the present one is clamped and fires `OnChange`.
    void SetValue(int value);

    void SetBorderColor(TColor color) { Change(FBorderColor, color); }
    void SetHandColor(TColor color) { Change(FHandColor, color); }

    /// The first one within ten degrees of the pointer takes the knob.
    std::vector<int> SnapValues{0, 45, 90, 135, 180, 225, 270, 315, 360};
    TEvent<> OnChange;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override { resize(width(), width()); }
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent&) override { FIsDragging = false; }

private:
    int AngleAt(QPoint point) const;
    void PaintCaption(QPainter& painter) const;

    int FValue = 0;
    TColor FBorderColor = kWhite;
    TColor FHandColor = kRed;
    bool FIsDragging = false;
};
