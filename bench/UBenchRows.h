// Each row of the table: our work and what it is held against, measured side by side.
#pragma once

#include <vector>

#include "UBenchInputs.h"
#include "UBenchMeasure.h"

struct TBenchSettings {
    /// Pairs per row; the ratio is their median.
    int Runs = 3;
    /// Scratch files, inputs among them.
    QString Folder;
    /// This program, which runs itself to measure one export's peak memory.
    QString Program;
    /// The editor.
    QString Editor;
};

std::vector<TBenchRow> ExportRows(const TBenchSettings& settings, const TBenchInputs& inputs);
std::vector<TBenchRow> EffectRows(const TBenchSettings& settings);
std::vector<TBenchRow> DocumentRows(const TBenchSettings& settings);
TBenchRow MemoryRow(const TBenchSettings& settings);
TBenchRow IdleRow(const TBenchSettings& settings, const TBenchInputs& inputs);

/// In a process of its own: exports a recording `seconds` long to MP4, so that its peak memory can be read.
int ExportForPeak(const TBenchInputs& inputs, const QString& folder, float seconds);
