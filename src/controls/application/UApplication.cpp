#include "controls/application/UApplication.h"

#include <QIcon>
#include <QToolTip>
#include <cstdlib>

#include "controls/application/UBrand.h"
#include "controls/application/UFlatStyle.h"
#include "controls/base/UControlFont.h"
#include "controls/dialogs/UVMessageBox.h"
#include "platform/base/UError.h"
#include "platform/base/UProcessWide.h"

namespace {

/// These settings count only if they are made before Qt's constructor runs, which this passes its argument to.
int& IgnoringTheDesktopsLook(int& argc) {
    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return argc;
}

void DeleteClosedWindows() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(IgnoringTheDesktopsLook(argc), argv) {
    OnException = [this](const QString& message) { ShowException(message); };
    setStyle(new TFlatStyle);
    setPalette(style()->standardPalette());
    setFont(TControlFont().ToQt());
    setWindowIcon(ProgramIcon());
    QToolTip::setPalette(palette());
    QToolTip::setFont(font());
}

TApplication::~TApplication() {
    DeleteClosedWindows();
    ReleaseProcessWideObjects();
    DeleteClosedWindows();
}

int TApplication::Run(TProgram program, const std::function<int()>& body) {
    try {
        VApp().Initialize(program);
        VApp().LoadIconFont();
        const int exitCode = body();
        VApp().FreeIconFont();
        return exitCode;
    } catch (const std::exception& error) {
        TVMessageBox::Execute(MessageOf(error), TMessageType::Error);
        return EXIT_FAILURE;
    }
}

void TApplication::ShowException(const QString& message) {
    FInbox.Post([this, message] {
        // A timer that fails at every tick must not bury the screen in boxes.
        if (FShownExceptions.contains(message)) return;
        FShownExceptions.append(message);
        TVMessageBox::Execute(message, TMessageType::Error);
        FShownExceptions.removeOne(message);
    });
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        OnException(MessageOf(error));
        return true;
    }
}
