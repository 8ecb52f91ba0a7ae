#include "editor/views/timeline/playback/UVTimelinePlayer.h"

#include "platform/base/UNumbers.h"

TVTimelinePlayer::TVTimelinePlayer() {
    FTimer.setTimerType(Qt::PreciseTimer);
    FTimer.callOnTimeout([this] { Tick(); });
}

void TVTimelinePlayer::Play(float startPos, float endPos, float frameRate) {
    if (Running()) return;
    FStartPos = startPos;
    FEndPos = endPos;
    FReachedEnd = false;
    FStopwatch.start();
    FTimer.start(Floor(1000 / frameRate));
}

void TVTimelinePlayer::Stop() {
    if (!Running()) return;
    FTimer.stop();
    OnCompleted();
}

void TVTimelinePlayer::Tick() {
    const float position = FStartPos + static_cast<float>(FStopwatch.elapsed());
    // Kept in a field, as the frame's handler may start another playback, which has not reached its end.
    FReachedEnd = position >= FEndPos;
    OnFrame(std::min(position, FEndPos));
    if (FReachedEnd) Stop();
}
