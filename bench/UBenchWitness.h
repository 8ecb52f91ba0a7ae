// How far a recording's picture and sounds lie from when they happened, against ffmpeg recording the same screen and
// sound server at the same time.
#pragma once

#include "UBenchRows.h"

/// Records 25 s of a marker that flashes while a tone plays into the computer sound and into the microphone, with the
/// screen, the microphone and the computer sound on, beside ffmpeg as the witness.
std::vector<TBenchRow> WitnessRows(const TBenchSettings& settings);

// The work that those rows hand to a process of its own, on the display that DISPLAY names.

/// Records the whole screen with both sounds for `seconds`, and leaves the video, the microphone's file and the
/// moment the session began, on the wall clock.
void RecordWithSoundsOnDisplay(const QString& folder, int seconds);
/// Flashes the screen white, with both tones, every two seconds, until the process is ended, and notes in `folder` when
/// each flash reached the screen.
void MarkOnDisplay(const QString& folder);
