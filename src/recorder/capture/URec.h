// A source that captures at a fixed frame rate on a thread of its own.
#pragma once

#include <QRect>
#include <QString>
#include <atomic>
#include <optional>
#include <thread>

#include "platform/base/UEvent.h"
#include "platform/desktop/UWindowPlace.h"
#include "recorder/capture/UStopwatch.h"

namespace recorder {

class TDrop;

/// The frame that `clock` milliseconds after the first one fall into.
constexpr std::int64_t FrameAt(std::int64_t clock, int frameRate) {
    return clock * frameRate / 1000;
}

/// The first whole millisecond of that frame.
constexpr std::int64_t StartOfFrame(std::int64_t frame, int frameRate) {
    return (frame * 1000 + frameRate - 1) / frameRate;
}

/// The main thread starts and stops a source, and sets it up while it is stopped.
/// The most derived class calls `Stop` in its destructor.
class TRec {
public:
    virtual ~TRec() = default;

    /// `Clock` counts from `zero`, so that a session's sources and files share one clock.
    void Start(TStopwatch::TClock::time_point zero = TStopwatch::TClock::now());
    /// `CaptureEnd` has run when it returns.
    void Stop();
    /// Serves any thread.
    bool Running() const { return FRunning; }

    int FrameRate() const { return FFrameRate; }
    /// At least 1. A running source restarts.
    void SetFrameRate(int value);

    /// When the latest capture began, in milliseconds since `Start`.
    std::int64_t Clock() const { return FClock; }

    /// Gets the pictures of a source that takes any and, after each run, the end mark. Null while nothing is recorded.
    TDrop* Drop = nullptr;

    /// A capture threw, which ends the captures of this run. Raised on the pacing thread, with the text to show.
    TEvent<const QString&> OnFailure;

protected:
    // These run on the pacing thread.
    virtual void CaptureBegin() {}
    virtual void Capture() = 0;
    virtual void CaptureEnd() {}

private:
    void Run(const std::stop_token& stop);
    void Pace(const std::stop_token& stop);

    TStopwatch FStopwatch;
    int FFrameRate = 30;
    std::atomic<bool> FRunning = false;
    std::atomic<std::int64_t> FClock = 0;
    std::jthread FThread;
};

/// The window around a capture area, and where the X server had it when the area was measured.
struct TAreaFrame {
    /// None for an area that stays where it is.
    TWindowId Window = 0;
    QPoint Origin;
};

/// A source that watches a part of the screen.
class TRecRect : public TRec {
public:
    /// In the screen's own pixels, as it was measured.
    QRect Rect;
    /// While the source runs, the area keeps its place in this window when the window manager moves it.
    TAreaFrame Frame;

protected:
    /// `Rect`, moved as far as its frame has moved since. On the pacing thread, between `CaptureBegin` and
    /// `CaptureEnd`; a frame that has gone leaves the area where it was last.
    QRect Area();

    // Overrides call these first.
    void CaptureBegin() override;
    void CaptureEnd() override;

private:
    std::optional<TWindowPlace> FFramePlace;
    QRect FArea;
};

}  // namespace recorder
