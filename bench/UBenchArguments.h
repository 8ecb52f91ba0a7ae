// What the benchmarks are asked to do on their command line, and the usage that a wrong one is answered with.
#pragma once

#include <QString>

/// How to run the program, as `--help` prints it.
extern const char* const kBenchUsage;

struct TBenchArguments {
    bool Help = false;
    int Runs = 3;
    QString Only;
    QString Folder;
    // The work of a process of its own, which the program starts itself; `--help` leaves these out.
    float PeakSeconds = 0;
    int RecordSeconds = 0;
    QString Play;
    QString Repaint;
    float Playhead = 0;
    QString Scroll;
    int RowsPerSecond = 0;
    int RecordWithSoundsSeconds = 0;
    bool Marker = false;

    bool OnDisplay() const {
        return RecordSeconds > 0 || RecordWithSoundsSeconds > 0 || Marker || !Play.isEmpty() || !Repaint.isEmpty() ||
               !Scroll.isEmpty();
    }
    /// Whether this is one of the processes that a run starts, rather than the run itself.
    bool IsPartOfARun() const { return OnDisplay() || PeakSeconds > 0; }
};

/// Throws `EError` that says what is wrong: an unknown option, one without its value, or a value out of place.
TBenchArguments ParseBenchArguments(int argc, const char* const* argv);
