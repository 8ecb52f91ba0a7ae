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

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The programs of a run (X servers, sound servers, encoders) end within a second of being asked.
constexpr int kGraceSeconds = 5;
constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

sigset_t Watched() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kStopSignals) sigaddset(&signals, signal);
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

/// Asks the worker's process group to end, then makes it.
void EndGroup(pid_t group, const sigset_t& watched) {
    kill(-group, SIGTERM);
    if (AwaitDescendants(watched, kGraceSeconds)) return;
    kill(-group, SIGKILL);
    AwaitDescendants(watched, kGraceSeconds);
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
    const pid_t worker = fork();
    if (worker < 0) {
        std::fprintf(stderr, "Could not start the run: %s\n", std::strerror(errno));
        QDir(QString::fromLocal8Bit(folder)).removeRecursively();
        return 1;
    }
    if (worker == 0) {
        // A group of its own, so that one signal reaches the worker and everything it starts, and a terminal's
        // Ctrl+C reaches only this process, which then ends them in order.
        setpgid(0, 0);
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        setenv("TMPDIR", folder.constData(), 1);
        std::exit(work());
    }
    setpgid(worker, worker);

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
    if (stoppedBy) {
        EndGroup(worker, watched);
    } else {
        // The worker ends what it starts; anything that outlived it is ended as after a signal.
        if (!ReapEnded()) EndGroup(worker, watched);
    }
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    if (!stoppedBy) return ExitCodeOf(status);
    std::fprintf(stderr, "\nStopped by %s; the run's temporary folder is removed.\n", strsignal(stoppedBy));
    return 128 + stoppedBy;
}
