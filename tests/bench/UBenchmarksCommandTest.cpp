// The benchmarks' command line as a developer meets it: the usage, wrong options, and a run that is interrupted.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>

#include "support/UTestPrograms.h"
#include "support/UTestSupport.h"
#include "support/UTestWait.h"

namespace {

std::vector<pid_t> Descendants(pid_t parent) {
    std::vector<pid_t> found;
    QFile children(QString("/proc/%1/task/%1/children").arg(parent));
    if (!children.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& word : children.readAll().split(' ')) {
        if (word.isEmpty()) continue;
        found.push_back(word.toInt());
        for (const pid_t grandchild : Descendants(found.back())) found.push_back(grandchild);
    }
    return found;
}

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
    void Start(const QStringList& arguments) {
        QDir().mkpath(FTemporaries);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", FTemporaries);
        FProgram.setProcessEnvironment(environment);
        FProgram.start(BuiltProgram("Benchmarks"), arguments);
        ASSERT_TRUE(FProgram.waitForStarted());
    }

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

TEST_F(BenchmarksCommand, AnInterruptedRunEndsWhatItStartedAndRemovesItsTemporaryFolder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        Start({"--only", "export", "--runs", "1"});
        QByteArray output;
        ASSERT_TRUE(
            WaitUntil([&] { return (output += FProgram.readAllStandardOutput()).contains("Making the inputs"); }));
        ASSERT_TRUE(WaitUntil([&] { return !Left().isEmpty(); }));
        // Stopped while it makes its inputs with another program.
        const auto pid = static_cast<pid_t>(FProgram.processId());
        ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(Descendants(pid), IsOtherProgram); }));
        const std::vector<pid_t> started = Descendants(pid);

        kill(pid, signal);
        ASSERT_TRUE(FProgram.waitForFinished(kPatienceMs));
        EXPECT_EQ(FProgram.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(FProgram.exitCode(), 128 + signal);
        EXPECT_EQ(Left(), QStringList());
        for (const pid_t pid : started)
            EXPECT_FALSE(IsRunning(pid)) << "program " << pid << " of the run is still there";
    }
}

}  // namespace
