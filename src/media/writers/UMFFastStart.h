// Moving the index of an MP4 file ahead of its media data, so that it can play while it is still downloading.
#pragma once

#include <QString>
#include <cstdint>

/// `duration` is the video's length in units of 100 µs: a track with a timescale of 30000 that claims less is
/// corrected. 0 leaves durations alone.
///
/// False when the file is left as it was: it is missing or damaged, its index is in front already, it needs 64-bit
/// sizes or offsets, or there is no room for its copy.
bool MakeMP4FastStart(const QString& filename, std::int64_t duration);
