// The ".cursors" file beside a screen recording: where the pointer was, how it looked and when it clicked.
// Times are milliseconds of the video, positions the hot spot in its pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "media/recording/UCursorsPointerCollection.h"

struct TCursorSample {
    std::int64_t Time = 0;
    int X = 0;
    int Y = 0;
    /// Into the track's `Pointers`.
    int PointerIndex = 0;

    bool operator==(const TCursorSample&) const = default;
};

struct TCursorClick {
    std::int64_t Time = 0;
    int X = 0;
    int Y = 0;

    bool operator==(const TCursorClick&) const = default;
};

/// Each list is in the order of time. A click is among the samples too.
struct TCursorTrack {
    std::vector<TCursorSample> Samples;
    std::vector<TCursorClick> LeftClicks;
    std::vector<TCursorClick> RightClicks;
    TCursorsPointerCollection Pointers;

    bool operator==(const TCursorTrack&) const = default;
};

/// A track that loads can be trusted: it has a sample, its times ascend from 0 and fit 32 bits, and every pointer index
/// is valid. Throws `EFileError` or `EDocumentError`.
TCursorTrack LoadCursorTrack(const QString& fileName);

/// Replaces the file atomically. Throws `EFileError`.
void SaveCursorTrack(const QString& fileName, const TCursorTrack& track);
