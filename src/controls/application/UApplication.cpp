#include "controls/application/UApplication.h"

#include "controls/base/UControlFont.h"
#include "platform/base/UError.h"
#include "platform/base/UProcessWide.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setFont(TControlFont().ToQt());
}

TApplication::~TApplication() {
    ReleaseProcessWideObjects();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        OnException(MessageOf(error));
        return true;
    }
}
