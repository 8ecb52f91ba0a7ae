// The application object of all three programs.
#pragma once

#include <QApplication>
#include <QStringList>
#include <functional>

#include "controls/base/UCancelMode.h"
#include "foundation/settings/UVApp.h"
#include "platform/base/UEvent.h"
#include "platform/base/UMainThread.h"

/// Gives every window the same look, and outlives the process-wide objects, which it releases.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// Sets up the program's folders and the icon font, and runs `body`, which shows the main window and calls `exec`.
    /// Returns the exit code. A failure to start is shown in a message box.
    static int Run(TProgram program, const std::function<int()>& body);

    /// Told of an exception that an event handler let escape, after which the program goes on.
    /// It starts as `ShowException`.
    TEvent<const QString&> OnException;

    /// Shows the text in a message box, once the handler that failed has returned: it may have been painting.
    void ShowException(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TCancelModeFilter FCancelMode;
    TMainThreadInbox FInbox;
    QStringList FShownExceptions;
};
