#include "editor/views/timeline/input/UVTimelineSideScroll.h"

#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelineConsts.h"

namespace {

constexpr std::chrono::milliseconds kTick{30};

}  // namespace

TVTimelineSideScroll::TVTimelineSideScroll(TVTimeline& view) : FView(view) {
    FTimer.callOnTimeout([this] { Tick(); });
}

void TVTimelineSideScroll::Start(float pressX) {
    MouseX = FPressX = pressX;
    FScrolled = 0;
    FTimer.start(kTick);
}

int TVTimelineSideScroll::Direction() const {
    const TRectF area = FView.WorkingArea();
    if (MouseX > area.Right - kTimelineSideScrollZone && MouseX > FPressX) return 1;
    if (MouseX < area.Left + kTimelineSideScrollZone && MouseX < FPressX) return -1;
    return 0;
}

void TVTimelineSideScroll::Tick() {
    const float before = FView.HScrollbar.Position();
    FView.HScrollbar.SetPosition(before + Direction() * kTimelineSideScrollStep / FView.PixelsPerMill());
    const float amount = FView.HScrollbar.Position() - before;
    if (amount == 0) return;
    FScrolled += amount;
    OnScroll(amount);
}
