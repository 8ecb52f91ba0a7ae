// The benchmarks' command line as a developer meets it: the usage, wrong options, and a run that is interrupted.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>

#include "platform/base/UProcesses.h"
#include "support/UTestPrograms.h"
#include "support/UTestSupport.h"
#include "support/UTestWait.h"

namespace {

bool IsOtherProgram(pid_t pid) {
    QFile name(QString("/proc/%1/comm").arg(pid));
    return name.open(QIODevice::ReadOnly) && name.readAll().trimmed() != "Benchmarks";
}

/// A process that has ended but is not yet reaped is not running.
bool IsRunning(pid_t pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    return !text.mid(text.lastIndexOf(')') + 2).startsWith('Z');
}

/// The benchmarks, started with a temporary folder of their own that the test can look into.
class BenchmarksCommand : public testing::Test {
protected:
    /// Starts the benchmarks with `ignored` ignored, as nohup or a shell's background job starts a program.
    void Start(const QStringList& arguments, int ignored = 0) {
        QDir().mkpath(FTemporaries);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", FTemporaries);
        FProgram.setProcessEnvironment(environment);
        FProgram.setChildProcessModifier([ignored] {
            if (ignored) signal(ignored, SIG_IGN);
        });
        FProgram.start(BuiltProgram("Benchmarks"), arguments);
        ASSERT_TRUE(FProgram.waitForStarted());
    }

    /// Starts a run and waits until it makes its inputs with another program.
    void StartRun(int ignored = 0) {
        QDir(FTemporaries).removeRecursively();
        Start({"--only", "export", "--runs", "1"}, ignored);
        QByteArray output;
        ASSERT_TRUE(
            WaitUntil([&] { return (output += FProgram.readAllStandardOutput()).contains("Making the inputs"); }));
        ASSERT_TRUE(WaitUntil([&] { return !Left().isEmpty(); }));
        ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(ProcessDescendants(Pid()), IsOtherProgram); }));
    }

    pid_t Pid() const { return static_cast<pid_t>(FProgram.processId()); }

    /// Whatever the run left in its temporary folder.
    QStringList Left() const {
        return QDir(FTemporaries).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    const QString FTemporaries = ScratchPath("temporaries");
    QProcess FProgram;
};

TEST_F(BenchmarksCommand, AnswersHelpAndWrongOptionsWithTheUsageAndStartsNothing) {
    const struct {
        QStringList arguments;
        int exitCode;
        const char* said;
    } cases[] = {
        {{"--help"}, 0, ""},
        {{"--only"}, 2, "--only needs a value."},
        {{"--only", "--runs", "1"}, 2, "--only needs a value."},
        {{"--runs", "1", "--folder"}, 2, "--folder needs a value."},
        {{"--frob"}, 2, "Unknown option \"--frob\"."},
        {{"--only", "everything"}, 2, "There is no group \"everything\"."},
        {{"--runs", "0"}, 2, "--runs takes a whole number of at least 1."},
        {{"--runs", "three"}, 2, "--runs takes a whole number of at least 1."},
    };
    for (const auto& [arguments, exitCode, said] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        Start(arguments);
        ASSERT_TRUE(FProgram.waitForFinished(kPatienceMs));
        EXPECT_EQ(FProgram.exitCode(), exitCode);
        const QString output = FProgram.readAllStandardOutput(), errors = FProgram.readAllStandardError();
        const QString usage = exitCode == 0 ? output : errors;
        EXPECT_TRUE(usage.contains("Usage: Benchmarks [--runs N] [--only GROUP] [--folder DIR]\n"));
        EXPECT_TRUE(usage.startsWith(said));
        EXPECT_FALSE(output.contains("Making the inputs"));
        EXPECT_EQ(Left(), QStringList());
    }
}

TEST_F(BenchmarksCommand, AnInterruptedRunEndsWhatItStartedRemovesItsTemporaryFolderAndEndsByTheSameSignal) {
    // A signal that the run was started to ignore, as under nohup or in a background job, lets it go on to the next.
    const struct {
        int ignored, sent, endsBy;
    } cases[] = {{0, SIGINT, SIGINT}, {0, SIGTERM, SIGTERM},     {0, SIGQUIT, SIGQUIT},
                 {0, SIGHUP, SIGHUP}, {SIGHUP, SIGHUP, SIGTERM}, {SIGINT, SIGINT, SIGTERM}};
    for (const auto& [ignored, sent, endsBy] : cases) {
        SCOPED_TRACE(testing::Message() << strsignal(sent) << " with " << (ignored ? strsignal(ignored) : "nothing")
                                        << " ignored");
        ASSERT_NO_FATAL_FAILURE(StartRun(ignored));
        const pid_t pid = Pid();
        const std::vector<pid_t> started = ProcessDescendants(pid);
        // In the group that a terminal gives its foreground job, where Ctrl+Z, fg and Ctrl+C reach every program.
        for (const pid_t program : started) EXPECT_EQ(getpgid(program), getpgid(pid)) << program;

        kill(pid, sent);
        if (endsBy != sent) kill(pid, endsBy);
        ASSERT_TRUE(FProgram.waitForFinished(kPatienceMs));
        // Ended by the signal, as a shell's loop needs to see to stop too.
        EXPECT_EQ(FProgram.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(FProgram.exitCode(), endsBy);
        EXPECT_EQ(Left(), QStringList());
        for (const pid_t program : started)
            EXPECT_FALSE(IsRunning(program)) << "program " << program << " of the run is still there";
    }

    // Killed outright, the benchmarks take the process that does the run along. What that process had started comes
    // to this test, as it would to the system's first process, and is ended here.
    ASSERT_NO_FATAL_FAILURE(StartRun());
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t worker = ProcessDescendants(Pid()).front();
    kill(Pid(), SIGKILL);
    ASSERT_TRUE(FProgram.waitForFinished(kPatienceMs));
    int status = 0;
    EXPECT_TRUE(WaitUntil([&] { return waitpid(worker, &status, WNOHANG) == worker; }));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    for (std::vector<pid_t> left; !(left = ProcessDescendants(getpid())).empty(); waitpid(-1, nullptr, 0)) {
        for (const pid_t program : left) kill(program, SIGKILL);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
