// The rows that need a display: the recorder against the `ffmpeg` command on a changing screen, and the editor's
// playback and repaint in a 1080p window. Each side runs in a process of its own on a private X server.
#pragma once

#include "UBenchRows.h"

/// The share of the frames that a 60 fps recording of the whole screen keeps, and its CPU time against the command's.
std::vector<TBenchRow> RecordingRows(const TBenchSettings& settings);
/// The share of the source's frames that the editor shows while it plays the tutorial, and the gaps in its sound.
std::vector<TBenchRow> PlaybackRows(const TBenchSettings& settings, const TBenchInputs& inputs);
/// A repaint of the timeline and the canvas with 2,000 items, 20 of them in view, against a movie of those 20.
TBenchRow RepaintRow(const TBenchSettings& settings);
