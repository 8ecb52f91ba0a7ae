// Plays the timeline's group: the clock moves the playhead, and the mixer feeds the sound device.
#pragma once

#include <memory>
#include <optional>

#include "editor/views/timeline/playback/UVTimelinePlayer.h"

class TVTimeline;
class TVWatcher;

class TVTimelinePlayback {
public:
    explicit TVTimelinePlayback(TVTimeline& view);
    ~TVTimelinePlayback();

    /// Nothing while playing. Without a sound device the movie plays silently.
    void Play(float startPos, float endPos, bool mute, bool restore, TEvent<> completed);
    void Stop() { FPlayer.Stop(); }
    bool Playing() const { return FPlayer.Running(); }

private:
    void StartSound(bool mute);
    void StopSound();
    void ShowFrame(float position);
    void Completed();

    TVTimeline& FView;
    TVTimelinePlayer FPlayer;
    std::unique_ptr<TVWatcher> FWatcher;
    bool FOwnsDevice = false;
    std::optional<float> FRestorePos;
    TEvent<> FCompleted;
};
