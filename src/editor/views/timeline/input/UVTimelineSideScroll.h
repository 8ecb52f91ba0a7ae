// Scrolls the timeline while a drag rests near its left or right end.
#pragma once

#include <QTimer>

#include "platform/base/UEvent.h"

class TVTimeline;

class TVTimelineSideScroll {
public:
    explicit TVTimelineSideScroll(TVTimeline& view);

    /// It scrolls only towards the side that the mouse has moved to from `pressX`.
    void Start(float pressX);
    void Stop() { FTimer.stop(); }
    /// The milliseconds scrolled since `Start`.
    float Scrolled() const { return FScrolled; }

    float MouseX = 0;
    /// After each step, with its milliseconds.
    TEvent<float> OnScroll;

private:
    int Direction() const;
    void Tick();

    TVTimeline& FView;
    QTimer FTimer;
    float FPressX = 0;
    float FScrolled = 0;
};
