// The ring and check mark that confirm a command whose effect is out of sight. Invisible except while it runs.
#pragma once

#include <QTimer>

#include "controls/base/UControl.h"

class TVConfirmation : public TControl {
public:
    explicit TVConfirmation(QWidget* parent = nullptr, const QString& name = {});

    /// Draws the ring, shows the mark for half a second, and completes.
    void Confirm();
    bool Active() const { return FTimer.isActive(); }
    /// From 0 to 100.
    int Progress() const { return FProgress; }

    const QString& Icon() const { return FIcon; }
    void SetIcon(const QString& icon);

    TEvent<> OnCompleted;

private:
    void Step();
    void Paint(QPainter& painter) override;
    void AdjustBounds() override { resize(width(), width()); }

    QString FIcon;
    int FProgress = 0;
    QTimer FTimer;
};
