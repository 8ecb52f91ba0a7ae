// A turning arc that shows that something is under way.
#pragma once

#include <QTimer>

#include "controls/base/UControl.h"

class TBusyIndicator : public TControl {
public:
    explicit TBusyIndicator(QWidget* parent = nullptr, const QString& name = {});

    bool Animate() const { return FTimer.isActive(); }
    void SetAnimate(bool animate);

    void SetArcColor(TColor color) { Change(FArcColor, color); }

private:
    void Paint(QPainter& painter) override;

    QTimer FTimer;
    int FAngle = 0;
    TColor FArcColor = 0xC08000;
};
