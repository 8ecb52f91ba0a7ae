#include "editor/views/timeline/UVTimelineVScroll.h"

#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelineConsts.h"
#include "model/groups/UVGroup.h"
#include "platform/base/UNumbers.h"

TVTimelineVScroll::TVTimelineVScroll(TVTimeline& view)
    : FView(view),
      FViewport(view.Group()->TimelineViewport()),
      FAbove(std::max(FViewport.VRange1(), FViewport.VWindow() / 2) + kTimelineVScrollMargin),
      FBelow(std::max(FViewport.VRange2(), FViewport.VWindow() / 2) + kTimelineVScrollMargin) {}

TRectF TVTimelineVScroll::Strip() const {
    const TRectF area = FView.WorkingArea();
    return TRectF::FromSize(area.TopRight(), {kTimelineVScrollWidth, area.Height()});
}

TRectF TVTimelineVScroll::Thumb() const {
    TRectF thumb = Strip();
    thumb.Top += (FAbove + VOffset() - FViewport.VWindow() / 2) * Scale();
    thumb.SetHeight(FViewport.VWindow() * Scale());
    return thumb;
}

float TVTimelineVScroll::VOffset() const {
    return FViewport.VOffset;
}

void TVTimelineVScroll::SetVOffset(float offset) {
    const float half = FViewport.VWindow() / 2;
    offset = Clamp(offset, half - FAbove, FBelow - half);
    if (std::exchange(FViewport.VOffset, offset) != offset) FView.update();
}

void TVTimelineVScroll::SnapVOffset(float offset) {
    SetVOffset(std::abs(offset) < kTimelineMedianSnap ? 0 : offset);
}
