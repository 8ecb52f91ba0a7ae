// Clipwright's benchmarks: each row times our work and what it is held against, side by side in one run, and prints
// the median ratio beside its target. Not a test: it is built with everything and run by hand or by scripts/bench.
//
// Usage: Benchmarks [--runs N] [--only WORD] [--folder DIR]

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "UBenchRows.h"
#include "contents/UContents.h"
#include "foundation/settings/UVApp.h"
#include "platform/base/UError.h"
#include "platform/base/UProcessWide.h"

namespace {

struct TArguments {
    int Runs = 3;
    QString Only;
    QString Folder;
    float PeakSeconds = 0;
};

TArguments Parse(const QStringList& words) {
    TArguments arguments;
    for (int i = 1; i + 1 < words.size(); i += 2) {
        if (words[i] == "--runs")
            arguments.Runs = std::max(1, words[i + 1].toInt());
        else if (words[i] == "--only")
            arguments.Only = words[i + 1];
        else if (words[i] == "--folder")
            arguments.Folder = words[i + 1];
        else if (words[i] == "--export-for-peak")
            arguments.PeakSeconds = words[i + 1].toFloat();
        else
            throw EError("Unknown option " + words[i]);
    }
    const QStringList groups{"", "export", "effects", "documents", "memory", "idle"};
    if (!groups.contains(arguments.Only)) throw EError("There is no group " + arguments.Only);
    return arguments;
}

void Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

int RunRows(const TArguments& arguments, const TBenchSettings& settings) {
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
    if (arguments.Only.isEmpty()) rows.insert(rows.end(), PendingRows().begin(), PendingRows().end());
    Print('\n' + FormatTable(rows));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Our own settings and documents, away from the user's; no window is shown.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QGuiApplication application(argc, argv);
    int result = 1;
    try {
        const TArguments arguments = Parse(QCoreApplication::arguments());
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
