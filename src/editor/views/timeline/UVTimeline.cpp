#include "editor/views/timeline/UVTimeline.h"

#include <QScreen>
#include <algorithm>
#include <limits>

#include "controls/cursors/UUtilsCursors.h"
#include "editor/views/UProcessWideView.h"
#include "editor/views/timeline/UVTimelineConsts.h"
#include "editor/views/timeline/UVTimelinePopups.h"
#include "editor/views/timeline/UVTimelineVScroll.h"
#include "editor/views/timeline/input/UVTimelineKeys.h"
#include "editor/views/timeline/input/UVTimelineMouse.h"
#include "editor/views/timeline/painting/UVTimelinePainter.h"
#include "editor/views/timeline/painting/UVTimelineStyle.h"
#include "editor/views/timeline/playback/UVTimelinePlayback.h"
#include "foundation/math/UUtilsEase.h"
#include "foundation/math/UUtilsMath.h"
#include "foundation/math/UUtilsTime.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "model/groups/UVGroup.h"
#include "platform/base/UNumbers.h"

namespace {

// The time across the whole screen at the two ends of the zoom.
constexpr float kShortestSpan = 15'000;
constexpr float kLongestSpan = 1'200'000;
constexpr int kZoomPerNotch = 5;
/// The time that can be scrolled to beyond the last item.
constexpr float kSpareTime = 20'000;
/// Between the edge of the rows and a row that is brought into sight. It is more than the half pixel by which the
/// rounding of the middle row to a whole pixel may move the rows.
constexpr float kRowSpace = 4;

}  // namespace

TVTimeline& VTimeline() {
    return ProcessWideView<TVTimeline>();
}

TVTimeline::TVTimeline(QWidget* parent)
    : TD2DControlsBox(parent, QStringLiteral("VTimeline")),
      FMeasure(editor::VConfig().TimelineMeasure),
      FMouse(std::make_unique<TVTimelineMouse>(*this)),
      FPlayback(std::make_unique<TVTimelinePlayback>(*this)),
      FPopups(std::make_unique<TVTimelinePopups>(*this)),
      FSubscription(std::bind_front(&TVTimeline::MessageListener, this)) {
    setFocusPolicy(Qt::StrongFocus);
    UpdatePixelsPerMill();
    FSnapper.Enabled = editor::VConfig().TimelineSnap;
    FSnapper.LineColor = AdjustLuma(kTimelineColor, -40);

    HScrollbar.Width = kTimelineScrollbarWidth;
    HScrollbar.HoverEffect = false;
    HScrollbar.Margins.Right = kTimelineZoomBadgeWidth + 1;
    VScrollbar.Visible = false;

    const auto shownTime = [this] { return FormatDuration(Round(HScrollbar.Window)); };
    AddZoomBadge({kTimelineZoomBadgeWidth, kTimelineZoomBadgeHeight}, shownTime, [this](const QRect& badge) {
        if (!FPopups->Active(TVTimelinePopup::Zoom)) FPopups->Popup(TVTimelinePopup::Zoom, badge);
    });
}

TVTimeline::~TVTimeline() = default;

void TVTimeline::SetGroup(TVGroup* group) {
    if (group == FGroup) return;
    Settle();
    FGroup = group;
    Reset();
    if (group) Broadcast(group, messageGroupChanged);
}

void TVTimeline::Reset() {
    Stop();
    FMouse->Reset();
    UpdateViewport();
    update();
}

bool TVTimeline::Dragging() const {
    return FMouse->Pressed().Edits();
}

bool TVTimeline::Arrange(bool animate) {
    if (!FGroup) return false;
    const bool moved = FGroup->Arrange(animate);
    TVTimelineVScroll rows(*this);
    rows.SetVOffset(rows.VOffset());
    update();
    return moved;
}

void TVTimeline::Settle() {
    Stop();
    if (Dragging()) FMouse->Release();
}

void TVTimeline::MessageListener(const TVSender& sender, TVMessage message) {
    if (message == messageHistoryRestore) Reset();
    if (message == messageMediaDestroy && FGroup && FGroup->IsWithin(*sender.Media())) {
        Reset();
        FGroup = nullptr;
    }
}

// The playhead

float TVTimeline::Playhead() const {
    return FGroup ? FGroup->Playhead : 0;
}

void TVTimeline::SetPlayhead(float time) {
    Stop();
    MovePlayhead(time);
}

void TVTimeline::MovePlayhead(float time) {
    if (!FGroup) return;
    UpdateViewport();
    time = Clamp(time, 0, HScrollbar.Range);
    if (std::exchange(FGroup->Playhead, time) == time) return;
    repaint();
    Broadcast(TVSender(Round(time)), messagePlayheadMoved);
}

bool TVTimeline::PlayheadInSight() const {
    return InRangeInclusive(Playhead(), WindowA(), WindowB());
}

void TVTimeline::BringPlayheadInSight() {
    UpdateViewport();
    if (!PlayheadInSight()) HScrollbar.SetPosition(Playhead() - WorkingArea().Width() / 4 / FPixelsPerMill);
}

void TVTimeline::BringRowsInSight(const std::vector<TVMedia*>& items) {
    if (!FGroup || items.empty()) return;
    UpdateViewport();
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const TVMedia* item : items) {
        const TRectF block = item->TimelineRect(Matrix());
        top = std::min({top, block.Top, item->TimelineTitleRect(block, D2DCanvas()).Top});
        bottom = std::max(bottom, block.Bottom);
    }
    // Scrolling the rows up by `shift` brings the bottom into sight, but never takes the top out of it.
    const TRectF area = WorkingArea().Inflated(0, -kRowSpace);
    const float shift = std::min(std::max(bottom - area.Bottom, 0.0f), top - area.Top);
    TVTimelineVScroll rows(*this);
    rows.SetVOffset(rows.VOffset() + shift);
}

// Playback

void TVTimeline::Play(float startPos, float endPos, bool mute, bool restore, TEvent<> completed) {
    Stop();
    FMouse->Release();
    if (FGroup) FPlayback->Play(startPos, endPos, mute, restore, std::move(completed));
}

void TVTimeline::Play(bool mute, bool restore, TEvent<> completed) {
    if (FGroup && !Playing()) Play(Playhead(), FGroup->ChildrenDuration(), mute, restore, std::move(completed));
}

void TVTimeline::Stop() {
    FPlayback->Stop();
}

bool TVTimeline::Playing() const {
    return FPlayback->Playing();
}

// Zoom and layout

void TVTimeline::SetZoomLevel(int level) {
    if (!Change(FZoomLevel, Clamp(level, 0, kMaxZoomLevel))) return;
    const bool wasInSight = PlayheadInSight();
    const float playheadX = TimeToX(Playhead());
    UpdatePixelsPerMill();
    UpdateViewport();
    if (wasInSight) HScrollbar.SetPosition(Playhead() - playheadX / FPixelsPerMill);
}

TRectF TVTimeline::WorkingArea() const {
    const TRectF client = ClientRect();
    return {0, kTimelineRulerHeight, client.Right - kTimelineVScrollWidth, client.Bottom - kTimelineBottomBand};
}

TMatrix TVTimeline::Matrix() const {
    // On a whole pixel, the median row keeps the edges of every block sharp.
    const int medianY = FGroup ? FGroup->TimelineViewport().MedianY() : 0;
    return TMatrix::Translation(-HScrollbar.Position(), medianY) * TMatrix::Scale(FPixelsPerMill, 1);
}

void TVTimeline::UpdatePixelsPerMill() {
    const auto screenWidth = static_cast<float>(screen()->size().width());
    const float nearest = screenWidth / kShortestSpan;
    const float farthest = screenWidth / kLongestSpan;
    FPixelsPerMill = Ease(FZoomLevel, nearest, farthest - nearest, kMaxZoomLevel, tteaseInOutSine);
}

void TVTimeline::UpdateViewport() {
    if (!FGroup) return;
    TVTimelineViewport& viewport = FGroup->TimelineViewport();
    viewport.Rect = WorkingArea();
    viewport.PixelsPerMill = FPixelsPerMill;
    viewport.D2DCanvas = &D2DCanvas();

    HScrollbar.Window = ClientRect().Width() / FPixelsPerMill;
    HScrollbar.Range = std::max(viewport.HRange(), HScrollbar.Window) + kSpareTime;
    HScrollbar.SetPosition(HScrollbar.Position());
}

void TVTimeline::Resized() {
    TD2DControlsBox::Resized();
    UpdateViewport();
}

void TVTimeline::D2DPaint() {
    D2DCanvas().Clear(ToColorF(kTimelineColor));
    if (!FGroup) return;
    UpdateViewport();
    PaintTimeline(*this, *FMouse);
    TD2DControlsBox::D2DPaint();
}

// Input

bool TVTimeline::IsMouseCaptured() const {
    return FMouse->Pressed().Kind != TVTimelineHit::hitNone || TD2DControlsBox::IsMouseCaptured();
}

bool TVTimeline::D2DMouseDown(TShiftState shift, float x, float y) {
    // A second button ends what the first one began.
    FMouse->Release();
    return FGroup && (TD2DControlsBox::D2DMouseDown(shift, x, y) || FMouse->Press(shift, {x, y}));
}

bool TVTimeline::D2DRightMouseDown(float x, float y) {
    FMouse->Release();
    return FGroup && FMouse->RightPress({x, y});
}

bool TVTimeline::D2DMouseDrag(TShiftState shift, float x, float y) {
    // With no button held, a dialog has taken the release.
    const bool handled = shift.Left || shift.Middle ? FMouse->Drag({x, y}) : FMouse->Release();
    return handled || TD2DControlsBox::D2DMouseDrag(shift, x, y);
}

bool TVTimeline::D2DMouseUp(TShiftState shift, float x, float y) {
    return FMouse->Release() || TD2DControlsBox::D2DMouseUp(shift, x, y);
}

bool TVTimeline::D2DMouseHover(float x, float y) {
    // The scroll bar and the zoom badge lie over the rows, whose items are not hovered through them.
    if (TD2DControlsBox::D2DMouseHover(x, y) || !FGroup) {
        FMouse->Leave();
        setCursor(ScreenCursor(cursorDefault));
    } else {
        FMouse->Hover({x, y});
    }
    return true;
}

void TVTimeline::D2DMouseLeave() {
    TD2DControlsBox::D2DMouseLeave();
    FMouse->Leave();
}

void TVTimeline::wheelEvent(QWheelEvent* event) {
    if (FMouse->Pressed().Kind == TVTimelineHit::hitNone) SetZoomLevel(FZoomLevel - FWheel.Add(*event) * kZoomPerNotch);
}

void TVTimeline::keyPressEvent(QKeyEvent* event) {
    const bool handled = FGroup && !VTextEditor().Active() && HandleTimelineKey(*this, *FMouse, *event);
    if (!handled) TD2DControlsBox::keyPressEvent(event);
}
