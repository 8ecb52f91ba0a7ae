#include "editor/shell/window/UMessageRouter.h"

#include "controls/buttons/UVFormButton.h"
#include "editor/shell/window/UMainControls.h"
#include "editor/shell/window/USketching.h"
#include "editor/shell/window/UTimelineBar.h"
#include "editor/views/panels/UPropManager.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVClipboard.h"
#include "model/selection/UVSelection.h"

namespace {

/// A view that speaks repaints itself.
void UpdateViews(const TVSender& sender = {}) {
    for (QWidget* view : std::initializer_list<QWidget*>{&VSurface(), &VTimeline()}) {
        if (view != sender.View()) view->update();
    }
}

void TakeMovieSize() {
    VSurface().SetCanvasSize(VMovie().Width(), VMovie().Height());
    VSurface().update();
}

void ReloadPanels() {
    PropManager().Reset();
    PropManager().UpdateProperties();
}

/// The item that the message names, or else the ones that are selected, for some come unselected.
void BringAddedRowsInSight(const TVSender& sender) {
    if (TVMedia* item = sender.Media()) return VTimeline().BringRowsInSight({item});
    if (const TVGroup* group = VTimeline().Group()) VTimeline().BringRowsInSight(group->Selection().Medias());
}

}  // namespace

TMessageRouter::TMessageRouter(const TMainControls& controls)
    : FControls(controls), FSubscription(std::bind_front(&TMessageRouter::SubscribeToMessage, this)) {}

void TMessageRouter::ResetMovieViews() {
    ShowGroup(VMovie().Root());
    VTimeline().Reset();
    VTimeline().SetZoomLevel(TVTimeline::kDefaultZoomLevel);
    VTimeline().BringPlayheadInSight();
    TakeMovieSize();
    VSurface().SetCanvasScaleFit(true);
    VSurface().Reset();
    ReloadPanels();
    VClipboard().Clear();
    VHistory().Clear();
    UpdateViews();
}

void TMessageRouter::SubscribeToMessage(const TVSender& sender, TVMessage message) {
    TTimelineBar& bar = *FControls.pnlTimelineBar;
    switch (message) {
        case messageUpdateTimelineAndSurface: return UpdateViews();
        case messageRepaintTimeline: return VTimeline().repaint();
        case messageUpdateTimeline: return VTimeline().update();
        case messageRepaintSurface: return VSurface().repaint();
        case messageUpdateSurface: return VSurface().update();
        case messageMediaDestroy: return UpdateViews(sender);
        case messageMovieResized: return TakeMovieSize();
        case messageUpdateSelection:
        case messageMediaMoved:
        case messageMediaResized: UpdateViews(sender); return bar.UpdateClipButtons();
        case messageUpdateProperties: PropManager().UpdateProperties(); return bar.UpdateClipButtons();
        case messageSetPropertyPage: return PropManager().SetActivePage(static_cast<TPropPage>(sender.Number()));
        case messageMediaRenamed: VTimeline().update(); return PropManager().UpdateTitle();
        case messageGroupChanged: return ShowGroup(static_cast<TVGroup&>(*sender.Media()));
        case messagePlayheadMoved: ShowPlayhead(); return VSurface().repaint();
        case messageObjectDragging: return FControls.CloseAddPane();
        case messageObjectAdded:
            FControls.CloseAddPane();
            // Whatever is added starts at the playhead, which the user may have scrolled away from, and on a row that
            // may lie out of sight.
            VTimeline().BringPlayheadInSight();
            BringAddedRowsInSight(sender);
            PropManager().UpdateProperties();
            bar.UpdateClipButtons();
            return UpdateViews();
        case messageStartSketching: return StartSketching();
        case messageEndSketching: return EndSketching();
        case messagePlaySelectedTransition: return bar.PlaySelectedTransition();
        case messageHistoryRestore: ShowRestoredMovie(); [[fallthrough]];
        case messageHistoryReset:
        case messageHistoryPush: return FControls.btHistory->setEnabled(VHistory().CanTravel());
        default: return;
    }
}

void TMessageRouter::ShowGroup(TVGroup& group) {
    VTimeline().SetGroup(&group);
    VSurface().SetGroup(&group);
    PropManager().SetGroup(&group);
    VTimeline().BringPlayheadInSight();
    FControls.pnlTimelineBar->UpdateBreadcrumb(group);
    ShowPlayhead();
}

void TMessageRouter::ShowPlayhead() {
    FControls.pnlTimelineBar->UpdatePlayheadLabel();
    FControls.pnlTimelineBar->UpdateClipButtons();
}

void TMessageRouter::ShowRestoredMovie() {
    // An undo at the root leaves the timeline scrolled where it is.
    if (VTimeline().Group() != &VMovie().Root()) ShowGroup(VMovie().Root());
    ShowPlayhead();
    ReloadPanels();
    VClipboard().Clear();
    UpdateViews();
}
