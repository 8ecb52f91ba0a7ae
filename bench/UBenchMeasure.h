// Timing work, running other programs with their costs, and the table that sets each result beside its target.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

/// What a finished program cost.
struct TBenchCost {
    double WallMs = 0;
    /// User and system time together.
    double CpuMs = 0;
    /// Its resident peak.
    double PeakMb = 0;
};

/// Milliseconds of wall time that `work` takes.
double TimeMs(const std::function<void()>& work);

/// Runs the program to its end with its output thrown away, and its errors too unless `showErrors`. Throws `EError`
/// when it cannot start or fails.
TBenchCost RunProgram(const QString& program, const QStringList& arguments, bool showErrors = false);
/// Starts `command`, found on the path, with its output and errors dropped and, when `descriptor3` is given, that
/// descriptor as its descriptor 3. Throws `EError` when it cannot start.
pid_t SpawnQuietly(const QStringList& command, int descriptor3 = -1, bool showErrors = false);

/// A program that runs until this object ends it.
class TRunning {
public:
    /// `displayPipe` is the end that the program writes its display number to, as descriptor 3.
    explicit TRunning(const QStringList& command, int displayPipe = -1) : FPid(SpawnQuietly(command, displayPipe)) {}
    ~TRunning();
    TRunning(const TRunning&) = delete;
    TRunning& operator=(const TRunning&) = delete;

    /// User and system time so far, from the kernel's clock ticks. Throws `EError` when the program has ended.
    double CpuMs() const;

private:
    pid_t FPid = 0;
};

/// A private X server of 1920 x 1080, whose display it gives.
QString StartDisplay(std::optional<TRunning>& server);

/// The video packets of a file, as `ffprobe` counts them: the frames that it holds.
int CountFrames(const QString& fileName);

/// Whether the result must stay at or below the target, or reach it.
enum class TBenchGoal { AtMost, AtLeast };

/// One line of the table.
struct TBenchRow {
    QString Work;
    QString Against;
    /// Ours over theirs, the median of the runs; empty when it was not measured.
    std::optional<double> Ratio;
    double Target = 0;
    TBenchGoal Goal = TBenchGoal::AtMost;
    /// How the ratio reads: "x" or "% of a core".
    QString Unit = "x";
    /// The medians of both sides, or why the row was not measured.
    QString Note;
};

double Median(std::vector<double> values);

/// Times `ours` and `theirs` one after the other `runs` times and keeps the median of the ratios, so that a change in
/// the machine's load touches both sides of a ratio alike.
TBenchRow MeasurePair(const QString& work, const QString& against, double target, int runs,
                      const std::function<double()>& ours, const std::function<double()>& theirs);

/// As a Markdown table, with a column that says whether each target holds.
QString FormatTable(const std::vector<TBenchRow>& rows);
