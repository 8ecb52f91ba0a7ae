// A half-round needle gauge for a level.
#pragma once

#include "controls/base/UControl.h"

class TVMeter : public TControl {
public:
    explicit TVMeter(QWidget* parent = nullptr, const QString& name = {});

    int Value() const { return FValue; }
    /// Clamped to 0..100.
    void SetValue(int value);

    void SetPenArcColor(TColor color) { Change(FPenArcColor, color); }
    void SetPenHandColor(TColor color) { Change(FPenHandColor, color); }
    void SetPenWidth(int width) { Change(FPenWidth, width); }
    void SetCenterCircleColor(TColor color) { Change(FCenterCircleColor, color); }
    void SetCenterCircleRadius(int radius) { Change(FCenterCircleRadius, radius); }
    /// How far the needle reaches past the arc.
    void SetHandOverSize(int size) { Change(FHandOverSize, size); }

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override { resize(width(), width() / 2 + 8); }

private:
    int FValue = 0;
    TColor FPenArcColor = kSilver;
    TColor FPenHandColor = kBlack;
    int FPenWidth = 2;
    TColor FCenterCircleColor = kWhite;
    int FCenterCircleRadius = 4;
    int FHandOverSize = 2;
};
