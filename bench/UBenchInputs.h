// The files the benchmarks work on, made afresh by the `ffmpeg` command and our own track writer.
#pragma once

#include <QString>

/// Each file is made once in `folder`.
struct TBenchInputs {
    /// 20 s of scrolling text, 1920 x 1080 at 30 fps, WMV at 40 Mb/s, with a tone and a cursor track beside it.
    QString Plain;
    /// 20 s of a moving test picture, 640 x 480 at 30 fps.
    QString Webcam;
};

/// Throws `EError` when a file cannot be made.
TBenchInputs MakeInputs(const QString& folder);

/// A recording like the plain one, `seconds` long, at 8 Mb/s. Made once in `folder`.
QString MakeLongRecording(const QString& folder, int seconds);

/// The page that the recordings scroll through, 1920 pixels wide and 2,400 taller than the screen. Made once in
/// `folder`.
QString TextPage(const QString& folder);
