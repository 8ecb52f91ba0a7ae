#include "support/UTestProcess.h"

#include <csignal>

#include <sys/prctl.h>

#include "platform/base/UError.h"
#include "support/UTestWait.h"

TToolResult TryTool(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    // With a modifier Qt forks. Without one the child shares our memory at first, which derails ThreadSanitizer.
    process.setChildProcessModifier([] {});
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
