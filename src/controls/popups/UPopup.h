// What every pop-up window shares: it holds the mouse and keyboard, nests, and has one way of closing.
#pragma once

#include <QPointer>
#include <vector>

#include "controls/base/UControl.h"

/// A press outside or Esc closes the innermost pop-up, and does nothing else. Any window that opens closes them all.
/// A pop-up deletes itself after it has closed, but never under one of its own handlers, even if that runs a dialog.
class TPopup : public TControl {
public:
    /// Closes the pop-ups opened from inside this one, then this one. Only the first call counts.
    void DoClose();
    bool IsClosed() const { return FIsClosed; }

    /// The opener's notice that the pop-up has closed. It does not fire once the opener is gone.
    TEvent<> OnClosed;

protected:
    /// The pop-up closes when `opener` dies.
    explicit TPopup(QObject& opener);

    /// Shows the pop-up, unless it was closed while it was being filled.
    void Open(const QRect& bounds);
    bool HasOpener() const { return FOpener != nullptr; }

    /// Runs once, after the pop-up is hidden and before `OnClosed`, if the opener is still there.
    virtual void Closing() {}
    /// Whether a press at that point is one inside the pop-up.
    virtual bool Covers(QPoint point) const { return rect().contains(point); }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void LeaveHoveredChildren();
    void LoseOpener();
    void CloseInnerPopups();
    void DeleteWhenIdle();

    QObject* FOpener;
    int FLoopLevel;
    bool FIsClosed = false;
};

/// Keeps the open pop-ups alive while a modal dialog runs. They hide meanwhile, which frees the mouse and keyboard.
class [[nodiscard]] TPopupPause {
public:
    TPopupPause();
    ~TPopupPause();
    TPopupPause(const TPopupPause&) = delete;
    TPopupPause& operator=(const TPopupPause&) = delete;

private:
    std::vector<QPointer<TPopup>> FInnermostFirst;
};

/// The part that windows may use of the monitor nearest to `point`.
QRect WorkAreaNear(QPoint point);

/// `bounds`, moved no further than it takes to lie inside `area`. If it is too large, its top left corner stays inside.
QRect MovedInside(QRect bounds, const QRect& area);
