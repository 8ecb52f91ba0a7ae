// A loaded cursor track, and what a screen recording asks of it. Times are milliseconds of the video.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "media/recording/UCursorTrack.h"

struct TCursorsReaderClickData {
    /// From the click to the time asked for.
    int Elapsed = 0;
    int X = 0;
    int Y = 0;

    bool operator==(const TCursorsReaderClickData&) const = default;
};

using TCursorsReaderClicks = std::vector<TCursorsReaderClickData>;

enum class TClickSoundStep { Silence, StartOver, Continue };

/// It never changes once loaded, so the painting and the audio thread can both ask it.
class TCursorsReader {
public:
    /// Throws like `LoadCursorTrack`.
    explicit TCursorsReader(const QString& fileName);

    const QString& Filename() const { return FFilename; }
    const TCursorTrack& Track() const { return FTrack; }

    /// The last sample up to `target`; before the first one, that one.
    const TCursorSample& Seek(std::int64_t target) const;
    const TCursorsPointer& PointerOf(const TCursorSample& sample) const;

    /// The clicks from `backtrack` before `target` up to it, ends included, newest first.
    TCursorsReaderClicks GetLastLeftClicks(std::int64_t target, int backtrack) const;
    TCursorsReaderClicks GetLastRightClicks(std::int64_t target, int backtrack) const;

    /// What a click sound that lasts `duration` does at `clock`. `lastIndex` is the caller's memory of the last click
    /// dealt with, -1 at first. A sound is never cut off by the next click, which gets only what is left of its time.
    TClickSoundStep GetLastLeftClickSound(std::int64_t clock, int duration, int& lastIndex) const;

private:
    QString FFilename;
    TCursorTrack FTrack;
};
