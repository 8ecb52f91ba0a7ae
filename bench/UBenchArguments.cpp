#include "UBenchArguments.h"

#include <QStringList>
#include <functional>
#include <map>

#include "platform/base/UError.h"

const char* const kBenchUsage =
    "Usage: Benchmarks [--runs N] [--only GROUP] [--folder DIR]\n"
    "Times each piece of Clipwright's work beside what it is held against, and prints the median ratio of each row\n"
    "beside its target.\n"
    "\n"
    "  --runs N       pairs a row, at least 1; 3 by default; the ratio is their median\n"
    "  --only GROUP   one group of rows: export, effects, documents, memory, idle, recording, playback or repaint\n"
    "  --folder DIR   makes the inputs in DIR, or takes those already there, and keeps them for the next run\n"
    "  --help         prints this and exits\n"
    "\n"
    "Ctrl+C ends a run, and its temporary folder goes with it.\n";

namespace {

const QStringList kGroups{"export", "effects", "documents", "memory", "idle", "recording", "playback", "repaint"};

int WholeNumber(const QString& option, const QString& value, int least) {
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (!isNumber || number < least)
        throw EError(QString("%1 takes a whole number of at least %2.").arg(option).arg(least));
    return number;
}

float Number(const QString& option, const QString& value) {
    bool isNumber = false;
    const float number = value.toFloat(&isNumber);
    if (!isNumber) throw EError(QString("%1 takes a number.").arg(option));
    return number;
}

}  // namespace

TBenchArguments ParseBenchArguments(int argc, const char* const* argv) {
    TBenchArguments arguments;
    using TSetter = std::function<void(const QString& value)>;
    const std::map<QString, TSetter> valued{
        {"--runs", [&](const QString& value) { arguments.Runs = WholeNumber("--runs", value, 1); }},
        {"--only",
         [&](const QString& value) {
             if (!kGroups.contains(value)) throw EError(QString("There is no group \"%1\".").arg(value));
             arguments.Only = value;
         }},
        {"--folder", [&](const QString& value) { arguments.Folder = value; }},
        {"--export-for-peak",
         [&](const QString& value) { arguments.PeakSeconds = Number("--export-for-peak", value); }},
        {"--record", [&](const QString& value) { arguments.RecordSeconds = WholeNumber("--record", value, 1); }},
        {"--play", [&](const QString& value) { arguments.Play = value; }},
        {"--repaint", [&](const QString& value) { arguments.Repaint = value; }},
        {"--playhead", [&](const QString& value) { arguments.Playhead = Number("--playhead", value); }},
        {"--scroll", [&](const QString& value) { arguments.Scroll = value; }},
        {"--record-sounds",
         [&](const QString& value) { arguments.RecordWithSoundsSeconds = WholeNumber("--record-sounds", value, 1); }},
        {"--marker", [&](const QString& value) { arguments.Marker = WholeNumber("--marker", value, 0) != 0; }},
        {"--rows-per-second",
         [&](const QString& value) { arguments.RowsPerSecond = WholeNumber("--rows-per-second", value, 1); }},
    };
    for (int i = 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        if (word == "--help" || word == "-h") {
            arguments.Help = true;
            continue;
        }
        const auto option = valued.find(word);
        if (option == valued.end()) throw EError(QString("Unknown option \"%1\".").arg(word));
        // No value of ours starts with "--", so such a word is the next option and this one has lost its value.
        if (i + 1 == argc || QString::fromLocal8Bit(argv[i + 1]).startsWith("--")) {
            throw EError(QString("%1 needs a value.").arg(word));
        }
        option->second(QString::fromLocal8Bit(argv[++i]));
    }
    return arguments;
}
