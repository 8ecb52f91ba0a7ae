#include "recorder/capture/URec.h"

#include "platform/base/UAttempt.h"
#include "recorder/capture/UDrop.h"

namespace recorder {

void TRec::Start(TStopwatch::TClock::time_point zero) {
    if (Running()) return;
    FClock = 0;
    FStopwatch.RestartAt(zero);
    FRunning = true;
    FThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void TRec::Stop() {
    FRunning = false;
    FThread = {};
}

void TRec::SetFrameRate(int value) {
    value = std::max(value, 1);
    if (value == FFrameRate) return;
    const bool wasRunning = Running();
    Stop();
    FFrameRate = value;
    if (wasRunning) Start();
}

void TRec::Run(const std::stop_token& stop) {
    if (QString error; !Attempt(error, [&] { Pace(stop); })) OnFailure(error);
    CaptureEnd();
    if (Drop) Drop->PutEndMark();
}

// Each deadline counts from the first capture, as the encoder's timestamps do: lateness never adds up, and no two
// captures fall into one frame. Frames that a slow capture has missed are not made up for.
void TRec::Pace(const std::stop_token& stop) {
    CaptureBegin();
    const std::int64_t origin = FClock = FStopwatch.ElapsedMs();
    Capture();
    while (FStopwatch.SleepUntil(origin + StartOfFrame(FrameAt(FClock - origin, FFrameRate) + 1, FFrameRate), stop)) {
        FClock = FStopwatch.ElapsedMs();
        Capture();
    }
}

void TRecRect::CaptureBegin() {
    FArea = Rect;
    if (Frame.Window) FFramePlace.emplace(Frame.Window);
}

void TRecRect::CaptureEnd() {
    FFramePlace.reset();
}

QRect TRecRect::Area() {
    if (const std::optional<QRect> frame = FFramePlace ? FFramePlace->Rect() : std::nullopt) {
        FArea = Rect.translated(frame->topLeft() - Frame.Origin);
    }
    return FArea;
}

}  // namespace recorder
