// The application object of all three programs.
#pragma once

#include <QApplication>
#include <exception>

#include "controls/base/UCancelMode.h"
#include "platform/base/UEvent.h"

/// Gives every window the same look, and outlives the process-wide objects, which it releases.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// Told of an exception that an event handler let escape, after which the program goes on.
    /// It starts as a handler that shows the text in a message box.
    TEvent<const QString&> OnException;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TCancelModeFilter FCancelMode;
};
