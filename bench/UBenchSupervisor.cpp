#include "UBenchSupervisor.h"

#include <QByteArray>
#include <QDir>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/UProcesses.h"

namespace {

// The programs of a run (X servers, sound servers, encoders) end within a second of being asked.
constexpr int kGraceSeconds = 5;
constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGQUIT, SIGHUP};

/// The stop signals that this process was not started to ignore, and SIGCHLD. A blocked signal is queued even when
/// it is ignored, so one that nohup or a shell's background job ignores must not be waited for.
sigset_t Watched() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kStopSignals) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) sigaddset(&signals, signal);
    }
    sigaddset(&signals, SIGCHLD);
    return signals;
}

/// Reaps every descendant that has ended. True once none is left.
bool ReapEnded() {
    for (;;) {
        const pid_t pid = waitpid(-1, nullptr, WNOHANG);
        if (pid > 0) continue;
        return pid < 0 && errno == ECHILD;
    }
}

/// Waits at most `seconds` for every descendant to end. True when none is left.
bool AwaitDescendants(const sigset_t& watched, int seconds) {
    const timespec tick{0, 100'000'000};
    for (int ticks = seconds * 10; ticks > 0; --ticks) {
        if (ReapEnded()) return true;
        sigtimedwait(&watched, nullptr, &tick);
    }
    return ReapEnded();
}

/// Asks every descendant to end, then makes those that do not. Each is signalled by its pid: the process group is
/// the terminal's or a test runner's, which holds more than this run.
void EndDescendants(const sigset_t& watched) {
    for (const pid_t pid : ProcessDescendants(getpid())) kill(pid, SIGTERM);
    if (AwaitDescendants(watched, kGraceSeconds)) return;
    for (const pid_t pid : ProcessDescendants(getpid())) kill(pid, SIGKILL);
    AwaitDescendants(watched, kGraceSeconds);
}

/// Ends this process by `signal`, as Ctrl+C ends any program, so that a shell's loop or script stops as well.
[[noreturn]] void EndBy(int signal, const sigset_t& watched) {
    // Another stop that is still queued must not end it by a different signal.
    for (const int other : kStopSignals) {
        if (sigismember(&watched, other)) std::signal(other, other == signal ? SIG_DFL : SIG_IGN);
    }
    // A stop that was asked for is no crash: SIGQUIT leaves no core of the supervisor behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    std::_Exit(128 + signal);
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int RunSupervised(const std::function<int()>& work) {
    QByteArray folder = (QDir::tempPath() + "/clipwright-bench-XXXXXX").toLocal8Bit();
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "Could not make a temporary folder in %s: %s\n", qPrintable(QDir::tempPath()),
                     std::strerror(errno));
        return 1;
    }
    // Programs whose parent has gone come to this process, so that none outlives the run unseen.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const sigset_t watched = Watched();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &watched, &previous);

    std::fflush(nullptr);
    const pid_t supervisor = getpid();
    const pid_t worker = fork();
    if (worker < 0) {
        std::fprintf(stderr, "Could not start the run: %s\n", std::strerror(errno));
        QDir(QString::fromLocal8Bit(folder)).removeRecursively();
        return 1;
    }
    if (worker == 0) {
        // The run ends with this process even when it is killed outright, which may have happened before the request
        // took hold. The worker stays in the terminal's group, so that Ctrl+Z pauses it and fg goes on with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != supervisor) std::_Exit(1);
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        setenv("TMPDIR", folder.constData(), 1);
        std::exit(work());
    }

    int status = 0;
    int stoppedBy = 0;
    while (stoppedBy == 0) {
        const int signal = sigwaitinfo(&watched, nullptr);
        if (signal == SIGCHLD) {
            if (waitpid(worker, &status, WNOHANG) == worker) break;
        } else if (signal > 0) {
            stoppedBy = signal;
        }
    }
    // The worker ends what it starts; anything that outlived it is ended as after a signal.
    if (stoppedBy || !ReapEnded()) EndDescendants(watched);
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    if (!stoppedBy) return ExitCodeOf(status);
    std::fprintf(stderr, "\nStopped by %s; the run's temporary folder is removed.\n", strsignal(stoppedBy));
    EndBy(stoppedBy, watched);
}
