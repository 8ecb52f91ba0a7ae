// A ring with a progress arc and the percentage in its middle.
#pragma once

#include "controls/base/UControl.h"

class TVProgressCircle : public TControl {
public:
    explicit TVProgressCircle(QWidget* parent = nullptr, const QString& name = {});

    float Position() const { return FPosition; }
    /// Clamped to the range. NaN counts as 0.
    void SetPosition(float position);
    void SetMin(int min) { Change(FMin, min); }
    void SetMax(int max) { Change(FMax, max); }

    /// The decimals of the percentage.
    void SetDigits(int digits) { Change(FDigits, digits); }
    QString Text() const;

    void SetCircleWidth(int width) { Change(FCircleWidth, width); }
    void SetArcWidth(int width) { Change(FArcWidth, width); }
    void SetCircleColor(TColor color) { Change(FCircleColor, color); }
    void SetArcColor(TColor color) { Change(FArcColor, color); }
    void SetFillColor(TColor color) { Change(FFillColor, color); }

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override { resize(width(), width()); }

private:
    float FPosition = 50;
    int FMin = 0;
    int FMax = 100;
    int FDigits = 1;
    int FCircleWidth = 10;
    int FArcWidth = 15;
    TColor FCircleColor = 0xEEEEEE;
    TColor FArcColor = 0xDCA961;
    TColor FFillColor = 0xDDDDDD;
};
