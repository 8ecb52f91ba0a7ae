// The work that the display rows hand to a process of their own. It runs as the recorder or the editor runs, on the
// display that DISPLAY names, and leaves what it measured in a file of the folder's "Out".
#pragma once

#include <QString>

/// Records the whole screen at 60 frames a second with the recorder's settings otherwise, for `seconds`, and leaves
/// the video as `RecordedFileName`. Throws `EError`.
void RecordOnDisplay(const QString& folder, int seconds);
QString RecordedFileName(const QString& folder);

/// Opens the movie in the editor's window at 1920 x 1080, plays it whole with the space key, and leaves the number of
/// the screen clip's frames that the canvas showed. The sound goes where SDL's driver sends it. Throws `EError`.
void PlayOnDisplay(const QString& folder, const QString& movie);

/// Opens the movie in the editor's window at 1920 x 1080, with the playhead at `playhead`, and leaves the time in
/// milliseconds that one repaint of the timeline and the canvas takes. Throws `EError`.
void RepaintOnDisplay(const QString& folder, const QString& movie, float playhead);

/// Shows the page full screen, scrolling by `rowsPerSecond` and starting again at its end, a new picture every
/// sixtieth of a second, until the process is ended.
void ScrollOnDisplay(const QString& page, int rowsPerSecond);

/// What the last of these left. Throws `EError` when there is nothing.
double ReadResult(const QString& folder);
