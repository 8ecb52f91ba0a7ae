// The clock of playback. Positions follow the time that has passed, so a slow frame drops others and delays nothing.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/base/UEvent.h"

class TVTimelinePlayer {
public:
    TVTimelinePlayer();

    /// Nothing while running. Neither event fires before this returns.
    void Play(float startPos, float endPos, float frameRate);
    void Stop();
    bool Running() const { return FTimer.isActive(); }

    /// The last frame of a playback that is not stopped lies exactly on the end.
    TEvent<float> OnFrame;
    /// At the end or from `Stop`, when the player no longer runs.
    TEvent<> OnCompleted;

private:
    void Tick();

    QTimer FTimer;
    QElapsedTimer FStopwatch;
    float FStartPos = 0;
    float FEndPos = 0;
    bool FReachedEnd = false;
};
