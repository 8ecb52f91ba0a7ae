// Tells the focused control that the user has turned to something else, which most controls do without taking the
// focus.
#pragma once

#include <QEvent>
#include <QObject>

class QWidget;

/// Sent to a window's focused widget when the left button goes down in that window, before the focus moves and before
/// the pressed widget hears of it, and when a menu opens. A `TControl` gets it as `CancelMode()`.
class TCancelModeEvent : public QEvent {
public:
    explicit TCancelModeEvent(const QWidget* sender);

    /// Null for any other kind of event.
    static const TCancelModeEvent* From(const QEvent& event);

    /// The pressed widget, which may be the receiver itself, or the one that the menu belongs to, or null.
    const QWidget* const Sender;
};

/// Sends the notices for as long as it lives. The application object has the one instance.
class TCancelModeFilter : private QObject {
public:
    TCancelModeFilter();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};
