// The first look at the user's input, wherever in the program it goes.
#pragma once

#include <QObject>

#include "platform/base/UEvent.h"

/// Stops playback on a right click, serves the in-place text editor, plays on Space, and lets the wheel move the focus.
class TInputFilter : private QObject {
public:
    explicit TInputFilter(const QWidget& window);

    TEvent<> OnPlay;
    /// A key or a press is about to be delivered, or the program is about to wait: the time to enable commands.
    TEvent<> OnUpdateActions;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool Filter(QObject& receiver, QEvent& event);
    bool PlayOnSpace(const QObject& receiver, const QEvent& event);

    const QWidget& FWindow;
};
