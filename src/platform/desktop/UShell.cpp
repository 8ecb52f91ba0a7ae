#include "platform/desktop/UShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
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

namespace {

// A program that the desktop starts fails, if at all, in its first moments. Some desktops' opener waits for the
// program to end, and an end after this long is the program's own, not a refusal.
constexpr int kOpenerAnswerMs = 10'000;
constexpr int kUntilTheEnd = 0;

enum class TAnswer { Done, Refused, NoHelper };

/// A helper of the desktop, which goes its own way: in a session of its own, so that a Ctrl+C or the hang-up of the
/// terminal that started this program reaches neither the helper nor the program it starts; and on beyond this
/// program's end, when the object goes without ending the process and the system adopts it.
class TDesktopHelper : public QProcess {
public:
    explicit TDesktopHelper(QObject* parent) : QProcess(parent) {
        setChildProcessModifier([] { setsid(); });
    }
    ~TDesktopHelper() override {
        // A QProcess that goes while its program runs kills the program and waits for it. Marked as ended, it only
        // lets go of the process: it neither kills nor reaps it.
        if (state() != NotRunning) setProcessState(NotRunning);
    }
};

/// Runs a helper program of the desktop, and tells once, from the event loop, how it answered: by its end, or as done
/// when it still runs after `answerMs`. A helper that still runs when this program quits tells nothing and runs on.
void AskDesktop(const QString& helper, const QStringList& arguments, int answerMs,
                std::function<void(TAnswer)> onAnswer) {
    auto* request = new TDesktopHelper(QCoreApplication::instance());
    // Nothing is read from it, and a program that the opener starts may outlive this one.
    request->setStandardInputFile(QProcess::nullDevice());
    request->setStandardOutputFile(QProcess::nullDevice());
    request->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto pending = std::make_shared<std::function<void(TAnswer)>>(std::move(onAnswer));
    const auto answer = [pending](TAnswer result) {
        if (const auto call = std::exchange(*pending, nullptr)) call(result);
    };
    QObject::connect(request, &QProcess::finished, request, [request, answer](int code, QProcess::ExitStatus status) {
        request->deleteLater();
        answer(status == QProcess::NormalExit && code == 0 ? TAnswer::Done : TAnswer::Refused);
    });
    QObject::connect(request, &QProcess::errorOccurred, request, [request, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        request->deleteLater();
        answer(TAnswer::NoHelper);
    });
    if (answerMs != kUntilTheEnd) QTimer::singleShot(answerMs, request, [answer] { answer(TAnswer::Done); });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, request,
                     [pending] { *pending = nullptr; });
    request->start(helper, arguments);
}

QString Refusal(const QString& target) {
    return QString("The desktop could not open \"%1\". No program for it is set up, or the program failed to start.")
        .arg(target);
}

}  // namespace

void OpenUrl(const QUrl& url, const TDesktopRefusal& onRefused) {
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    AskDesktop("xdg-open", {target}, kOpenerAnswerMs, [url, target, onRefused](TAnswer answer) {
        // Without the desktop's opener, Qt still looks for a browser.
        const bool isRefused =
            answer == TAnswer::Refused || (answer == TAnswer::NoHelper && !QDesktopServices::openUrl(url));
        if (isRefused && onRefused) onRefused(Refusal(target));
    });
}

void OpenFile(const QString& path, const TDesktopRefusal& onRefused) {
    OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), onRefused);
}

void ShowInFileManager(const QString& fileName, const TDesktopRefusal& onRefused) {
    const QFileInfo file(fileName);
    // dbus-send splits an array at commas.
    const QString url = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded).replace(",", "%2C");
    AskDesktop("dbus-send",
               {"--session", "--print-reply", "--dest=org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                "org.freedesktop.FileManager1.ShowItems", "array:string:" + url, "string:"},
               kUntilTheEnd, [folder = file.absolutePath(), onRefused](TAnswer answer) {
                   if (answer != TAnswer::Done) OpenFile(folder, onRefused);
               });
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
