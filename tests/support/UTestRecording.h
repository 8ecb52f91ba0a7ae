// Screen recordings made to order: a clip whose frames show their number, and a cursor track beside it.
#pragma once

#include "media/recording/UCursorTrack.h"
#include "support/UTestMedia.h"

constexpr int kTestPointerSide = 10;
constexpr int kTestHotspot = 4;

/// Pointer 0 is a red square and pointer 1 a green one, each `kTestPointerSide` wide in the corner of its image and
/// with its hot spot at `kTestHotspot` on both axes.
TCursorTrack TrackOf(std::vector<TCursorSample> samples, std::vector<TCursorClick> leftClicks = {},
                     std::vector<TCursorClick> rightClicks = {});

/// The track's file, written out byte by byte so that it does not come from the code that reads it. It keeps what
/// the track holds as it is, also a pointer index that points nowhere.
QByteArray HandWrittenTrack(const TCursorTrack& track);

/// As `MakeClip`, and writes the track too.
QString MakeRecording(const QString& name, const TCursorTrack& track, const TTestClip& clip = {});
