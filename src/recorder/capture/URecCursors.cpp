#include "recorder/capture/URecCursors.h"

#include "platform/base/UProcessWide.h"

namespace recorder {

TRecCursors& RecCursors() {
    return ProcessWide<TRecCursors>(TTeardown::Devices);
}

void TRecCursors::PostClick(TPhysicalButton button, QPoint position) {
    const std::scoped_lock lock(FMutex);
    if (Running()) FClicks.push_back({button, position});
}

std::optional<TRecCursors::TClick> TRecCursors::TakeClick() {
    const std::scoped_lock lock(FMutex);
    if (FClicks.empty()) return std::nullopt;
    const TClick click = FClicks.front();
    FClicks.pop_front();
    return click;
}

bool TRecCursors::Save() const {
    if (FCursorsWritter.Empty() || Filename.isEmpty()) return false;
    FCursorsWritter.Save(Filename);
    return true;
}

void TRecCursors::CaptureBegin() {
    TRecRect::CaptureBegin();
    FSwapButton = FProbe.emplace().AreButtonsSwapped();
}

void TRecCursors::Capture() {
    const QRect area = Area();
    // The hook reports clicks anywhere; one outside the area must not hold back the next one inside it.
    std::optional<TClick> click = TakeClick();
    while (click && !area.contains(click->Position)) click = TakeClick();
    if (click) {
        const bool isLeft = (click->Button == TPhysicalButton::Left) != FSwapButton;
        Sample(isLeft ? TCursorState::LeftClick : TCursorState::RightClick, click->Position, area);
    } else if (const std::optional<QPoint> position = FProbe->Position()) {
        Sample(TCursorState::Move, *position, area);
    }
}

void TRecCursors::CaptureEnd() {
    TRecRect::CaptureEnd();
    FProbe.reset();
    const std::scoped_lock lock(FMutex);
    FClicks.clear();
}

void TRecCursors::Sample(TCursorState state, QPoint position, const QRect& area) {
    const QPoint point = position - area.topLeft();
    if (!area.contains(position) || !FCursorsWritter.CanPush(state, point)) return;
    const std::optional<TPointerShape> shape = FProbe->Shape();
    if (!shape) return;
    const auto [image, hotspot] = FitPointerShape(*shape, TCursorsPointer::Width);
    FCursorsWritter.Push(Clock(), state, point, FCursorsWritter.Collection().Push(hotspot.x(), hotspot.y(), image));
    if (state != TCursorState::Move) ++FClickCount;
}

}  // namespace recorder
