#include "support/UTestProcess.h"

#include <csignal>
#include <cstdarg>

#include <dlfcn.h>
#include <sched.h>
#include <sys/prctl.h>

#include "platform/base/UError.h"
#include "support/UTestWait.h"

#ifdef __SANITIZE_THREAD__
// Qt starts a program from a child that shares our memory. ThreadSanitizer takes that for a fork, and from then on
// ignores the locks of the thread that started it. So the child gets memory of its own.
extern "C" int clone(int (*run)(void*), void* stack, int flags, void* argument, ...) noexcept {
    std::va_list rest;
    va_start(rest, argument);
    int* const descriptor = va_arg(rest, int*);
    va_end(rest);
    const auto next = reinterpret_cast<decltype(&clone)>(dlsym(RTLD_NEXT, "clone"));
    return next(run, stack, flags & ~(CLONE_VM | CLONE_VFORK), argument, descriptor, nullptr, nullptr);
}
#endif

TToolResult TryTool(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool hasExited = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    return {hasExited ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input) {
    const TToolResult result = TryTool(program, arguments, input);
    if (result.ExitCode != 0) {
        throw EError(QString("%1 %2 failed: %3").arg(program, arguments.join(' '), QString::fromUtf8(result.Errors)));
    }
    return result.Output;
}

TChildProcess::TChildProcess(const QString& program, const QStringList& arguments, bool showErrors) {
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    if (showErrors) {
        setProcessChannelMode(ForwardedErrorChannel);
    } else {
        setStandardErrorFile(nullDevice());
    }
    start(program, arguments);
    if (!waitForStarted(kPatienceMs)) throw EError(QString("Cannot start %1: %2").arg(program, errorString()));
}

TChildProcess::~TChildProcess() {
    constexpr int kGraceMs = 5000;
    terminate();
    if (state() == NotRunning || waitForFinished(kGraceMs)) return;
    kill();
    waitForFinished();
}
