// Sounds the left clicks of a cursor track, for the length of one playback or export.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TCursorsReader;

class TVClickSound {
public:
    /// Decodes the whole sound now, so that no click ever waits for the file. One that cannot be read is silent.
    TVClickSound(std::shared_ptr<const TCursorsReader> track, const QString& fileName);

    /// Mixes into the interleaved stereo block that starts at source time `clock`. Blocks come in order.
    void Playback(std::span<float> stream, std::int64_t clock, float volume);

private:
    std::shared_ptr<const TCursorsReader> FTrack;
    std::vector<float> FSamples;
    int FDuration = 0;
    int FLastLeftClickIndex = -1;
    /// What the current click has yet to play.
    std::span<const float> FRest;
};
