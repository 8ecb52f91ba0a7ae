// Clipwright's benchmarks: each row times our work and what it is held against, side by side in one run, and prints
// the median ratio beside its target. Not a test: it is built with everything and run by hand or by scripts/bench.
//
// `Benchmarks --help` gives the usage. It also runs itself, with other options, for the work that needs a process of
// its own.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "UBenchArguments.h"
#include "UBenchDisplay.h"
#include "UBenchOnDisplay.h"
#include "UBenchSupervisor.h"
#include "UBenchWitness.h"
#include "contents/UContents.h"
#include "controls/application/UApplication.h"
#include "controls/cursors/UUtilsCursors.h"
#include "foundation/settings/UVApp.h"
#include "platform/base/UError.h"
#include "platform/base/UProcessWide.h"

namespace {

void Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

int RunRows(const TBenchArguments& arguments, const TBenchSettings& settings) {
    Print("Making the inputs...\n");
    const TBenchInputs inputs = MakeInputs(settings.Folder);
    std::vector<TBenchRow> rows;
    const auto wanted = [&](const char* word) { return arguments.Only.isEmpty() || arguments.Only == word; };
    const auto add = [&](const char* word, const auto& measure) {
        if (!wanted(word)) return;
        Print(QString("Measuring %1...\n").arg(word));
        for (TBenchRow& row : measure()) rows.push_back(std::move(row));
    };
    add("export", [&] { return ExportRows(settings, inputs); });
    add("effects", [&] { return EffectRows(settings); });
    add("documents", [&] { return DocumentRows(settings); });
    add("memory", [&] { return std::vector{MemoryRow(settings)}; });
    add("idle", [&] { return std::vector{IdleRow(settings, inputs)}; });
    add("recording", [&] { return RecordingRows(settings); });
    add("recording", [&] { return WitnessRows(settings); });
    add("playback", [&] { return PlaybackRows(settings, inputs); });
    add("repaint", [&] { return std::vector{RepaintRow(settings)}; });
    Print('\n' + FormatTable(rows));
    return 0;
}

/// As the recorder or the editor starts, on the display that DISPLAY names, with the work of one row.
int RunOnDisplay(int argc, char** argv, const TBenchArguments& arguments) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    TApplication application(argc, argv);
    int result = 1;
    const bool isRecorder = arguments.RecordSeconds > 0 || arguments.RecordWithSoundsSeconds > 0;
    TApplication::Run(isRecorder ? TProgram::Recorder : TProgram::Editor, [&] {
        try {
            if (arguments.RecordSeconds > 0) {
                RecordOnDisplay(arguments.Folder, arguments.RecordSeconds);
            } else if (arguments.RecordWithSoundsSeconds > 0) {
                RecordWithSoundsOnDisplay(arguments.Folder, arguments.RecordWithSoundsSeconds);
            } else if (arguments.Marker) {
                MarkOnDisplay(arguments.Folder);
            } else if (!arguments.Scroll.isEmpty()) {
                ScrollOnDisplay(arguments.Scroll, arguments.RowsPerSecond);
            } else {
                RegisterContents();
                LoadCustomCursors();
                arguments.Play.isEmpty() ? RepaintOnDisplay(arguments.Folder, arguments.Repaint, arguments.Playhead)
                                         : PlayOnDisplay(arguments.Folder, arguments.Play);
            }
            result = 0;
        } catch (const std::exception& error) {
            // A message box would wait for a click that never comes.
            std::fprintf(stderr, "%s\n", MessageOf(error).toUtf8().constData());
        }
        return result;
    });
    return result;
}

/// The run, or one process of it, with settings and documents of its own.
int Run(int argc, char** argv, const TBenchArguments& arguments) {
    // Our own settings and documents, away from the user's; no window is shown but on a display of our own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    if (arguments.OnDisplay()) return RunOnDisplay(argc, argv, arguments);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    int result = 1;
    try {
        VApp().Initialize(TProgram::Editor);
        RegisterContents();
        QTemporaryDir scratch;
        TBenchSettings settings{.Runs = arguments.Runs,
                                .Folder = arguments.Folder.isEmpty() ? scratch.path() : arguments.Folder,
                                .Program = QCoreApplication::applicationFilePath(),
                                .Editor = QCoreApplication::applicationDirPath() + "/Zarnel"};
        QDir().mkpath(settings.Folder + "/Out");
        result = arguments.PeakSeconds > 0
                     ? ExportForPeak(MakeInputs(settings.Folder), settings.Folder, arguments.PeakSeconds)
                     : RunRows(arguments, settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", MessageOf(error).toUtf8().constData());
    }
    ReleaseProcessWideObjects();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    TBenchArguments arguments;
    try {
        arguments = ParseBenchArguments(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n\n%s", MessageOf(error).toUtf8().constData(), kBenchUsage);
        return 2;
    }
    if (arguments.Help) {
        std::fputs(kBenchUsage, stdout);
        return 0;
    }
    const auto run = [&] { return Run(argc, argv, arguments); };
    return arguments.IsPartOfARun() ? run() : RunSupervised(run);
}
