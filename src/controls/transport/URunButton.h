// What the play and record buttons share: a press starts or stops something, and turning elsewhere stops it.
#pragma once

#include "controls/base/UControl.h"

class TRunButton : public TControl {
public:
    void SetHoverContrast(int contrast) { Change(FHoverContrast, contrast); }

    TEvent<> OnStart;
    /// For every stop, whatever its cause. Destruction is no stop: by then the owner may be half gone.
    TEvent<> OnStop;

protected:
    TRunButton(QWidget* parent, const QString& name);

    bool IsRunning() const { return FIsRunning; }
    /// Fires nothing. False when it was running already.
    bool Run();
    void Stop();
    /// The user's start.
    virtual void Start() = 0;
    /// Whether the key toggles the button now.
    virtual bool TakesKey(int key) const = 0;

    int HoverContrast() const { return FHoverContrast; }
    /// How far the symbol moves while the button is held.
    QPoint PressShift() const { return IsPressed() ? QPoint(1, 1) : QPoint(); }

    void MouseDown(const QMouseEvent& event) override;
    void CancelMode() override { Stop(); }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Toggle() { FIsRunning ? Stop() : Start(); }

    bool FIsRunning = false;
    int FHoverContrast = 5;
};
