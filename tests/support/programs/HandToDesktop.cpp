// A program that hands a file to the desktop and quits as soon as the desktop's opener has started, so that a test
// can see what becomes of the opener once the program that asked for it is gone.
// Usage: hand_to_desktop FILE CALLS, where the opener notes its call in the file CALLS.

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include "platform/desktop/UShell.h"

namespace {

// An opener that has not started by then never will.
constexpr int kGiveUpMs = 30'000;
constexpr int kLookEveryMs = 10;

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) return 2;
    const QString& calls = arguments[2];

    OpenFile(arguments[1], {});
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &application, [&] {
        if (QFile::exists(calls)) QCoreApplication::quit();
    });
    look.start(kLookEveryMs);
    QTimer::singleShot(kGiveUpMs, &application, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}
