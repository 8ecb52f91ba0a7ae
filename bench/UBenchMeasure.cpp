#include "UBenchMeasure.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/UError.h"

namespace {

double Ms(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
}

QString Number(double value) {
    return QString::number(value, 'f', value < 10 ? 2 : 1);
}

}  // namespace

double TimeMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

pid_t SpawnQuietly(const QStringList& command, int descriptor3, bool showErrors) {
    std::vector<QByteArray> texts;
    for (const QString& word : command) texts.push_back(word.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!showErrors) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (descriptor3 >= 0) posix_spawn_file_actions_adddup2(&actions, descriptor3, 3);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw EError(command.front() + " could not start.");
    return pid;
}

TBenchCost RunProgram(const QString& program, const QStringList& arguments, bool showErrors) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = SpawnQuietly(QStringList{program} + arguments, -1, showErrors);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw EError(QString("%1 could not be waited for.").arg(program));
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw EError(QString("%1 %2 failed.").arg(program, arguments.join(' ')));
    }
    // Linux gives the peak in kilobytes.
    return {wallMs, Ms(usage.ru_utime) + Ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

TRunning::~TRunning() {
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
}

double TRunning::CpuMs() const {
    QFile stat(QString("/proc/%1/stat").arg(FPid));
    if (!stat.open(QIODevice::ReadOnly)) throw EError("The program has ended.");
    // The name in brackets may hold spaces; the fields after it are counted from its end.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields[0] == "Z") throw EError("The program has ended.");
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

QString StartDisplay(std::optional<TRunning>& server) {
    int fds[2];
    if (pipe(fds) != 0) throw EError("No pipe for the display.");
    server.emplace(QStringList{"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, fds[1]);
    close(fds[1]);
    QByteArray number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.isEmpty()) throw EError("Xvfb gave no display.");
    return ':' + QString::fromLatin1(number);
}

int CountFrames(const QString& fileName) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                            "stream=nb_read_packets", "-of", "csv=p=0", fileName});
    bool isNumber = false;
    const int frames = probe.waitForFinished(-1) ? probe.readAllStandardOutput().trimmed().toInt(&isNumber) : 0;
    if (!isNumber) throw EError(QString("ffprobe could not count the frames of %1.").arg(fileName));
    return frames;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

TBenchRow MeasurePair(const QString& work, const QString& against, double target, int runs,
                      const std::function<double()>& ours, const std::function<double()>& theirs) {
    std::vector<double> ratios, oursMs, theirsMs;
    for (int run = 0; run < runs; ++run) {
        oursMs.push_back(ours());
        theirsMs.push_back(theirs());
        ratios.push_back(oursMs.back() / theirsMs.back());
    }
    return {.Work = work,
            .Against = against,
            .Ratio = Median(ratios),
            .Target = target,
            .Note = QString("%1 ms against %2 ms").arg(Number(Median(oursMs)), Number(Median(theirsMs)))};
}

QString FormatTable(const std::vector<TBenchRow>& rows) {
    QString table = "| work | against | median | target | holds | medians |\n|---|---|---|---|---|---|\n";
    for (const TBenchRow& row : rows) {
        const QString sign = row.Goal == TBenchGoal::AtMost ? "<=" : ">=";
        const QString unit = row.Unit == "x" ? " x" : ' ' + row.Unit;
        QString ratio = "not measured";
        QString holds = "-";
        if (row.Ratio) {
            ratio = Number(*row.Ratio) + unit;
            const bool met = row.Goal == TBenchGoal::AtMost ? *row.Ratio <= row.Target : *row.Ratio >= row.Target;
            holds = met ? "yes" : "no";
        }
        table += QString("| %1 | %2 | %3 | %4 %5%6 | %7 | %8 |\n")
                     .arg(row.Work, row.Against, ratio, sign, Number(row.Target), unit, holds, row.Note);
    }
    return table;
}
