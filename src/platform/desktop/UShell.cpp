#include "platform/desktop/UShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/base/UMainThread.h"

TProcessId StartProgram(const QString& program, const QStringList& arguments) {
    qint64 process = 0;
    if (!QProcess::startDetached(program, arguments, {}, &process)) {
        throw EDesktopError(QString("Cannot start \"%1\".").arg(program));
    }
    return process;
}

void OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void OpenFile(const QString& path) {
    OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void ShowInFileManager(const QString& fileName) {
    const QFileInfo file(fileName);
    // dbus-send splits an array at commas.
    const QString url = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded).replace(",", "%2C");

    auto* request = new QProcess(QCoreApplication::instance());
    const auto finish = [request, folder = file.absolutePath()](bool isShown) {
        if (!isShown) OpenFile(folder);
        request->deleteLater();
    };
    QObject::connect(request, &QProcess::finished, request, [finish](int exitCode) { finish(exitCode == 0); });
    QObject::connect(request, &QProcess::errorOccurred, request, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish(false);
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, request,
                     [request] { request->disconnect(); });
    request->start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.FileManager1",
                                 "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
                                 "array:string:" + url, "string:"});
}

QString RuntimeFileName(const QString& name) {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/Wrenfold");
    QDir().mkdir(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.filePath(name);
}

TPresenceLock::TPresenceLock(const QString& name) : FFile(RuntimeFileName(name)) {
    if (FFile.open(QIODevice::ReadWrite)) flock(FFile.handle(), LOCK_SH | LOCK_NB);
}

struct TProcessWatch::TState {
    /// Becomes readable when the process ends.
    QFile Process;
    QSocketNotifier Notifier{QSocketNotifier::Read};
    TMainThreadInbox Inbox;
};

TProcessWatch::TProcessWatch(TProcessId process, std::function<void()> onExit) : FState(std::make_unique<TState>()) {
    const auto report = [state = FState.get(), onExit = std::move(onExit)] {
        state->Notifier.setEnabled(false);
        state->Inbox.Post(onExit);
    };
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(process), 0));
    if (descriptor < 0 || !FState->Process.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        report();
        return;
    }
    QObject::connect(&FState->Notifier, &QSocketNotifier::activated, &FState->Notifier, report);
    FState->Notifier.setSocket(descriptor);
    FState->Notifier.setEnabled(true);
}

TProcessWatch::~TProcessWatch() = default;
