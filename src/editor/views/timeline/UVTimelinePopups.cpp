#include "editor/views/timeline/UVTimelinePopups.h"

#include "editor/views/popups/UVFormPopup.h"
#include "editor/views/popups/timeline/UPopupTimelineMedia.h"
#include "editor/views/popups/timeline/UPopupTimelineTransition.h"
#include "editor/views/popups/timeline/UPopupTimelineView.h"

TVTimelinePopups::TVTimelinePopups(TVTimeline& view) {
    using enum TVTimelinePopup;
    const auto add = [this](TVTimelinePopup popup, auto... settings) {
        FPopups[popup] = std::make_unique<TVFormPopup>(settings...);
    };
    add(Bookmarks, FillWith<TPopupTimelineBookmarks>(view));
    add(Zoom, FillWith<TPopupTimelineZoom>(view), kWhite, placeAbove, positionRight);
    add(Canvas, FillWith<TPopupTimelineCanvas>(view), kContextPopupColor);
    add(Media, FillWith<TPopupTimelineMedia>(view), kContextPopupColor);
    add(Multiselect, FillWith<TPopupTimelineMultiselect>(view), kContextPopupColor);
    add(Transition, FillWith<TPopupTimelineTransition>(view), kContextPopupColor);
    add(Action, FillWith<TPopupTimelineAction>(view), kContextPopupColor);
}

TVTimelinePopups::~TVTimelinePopups() = default;

void TVTimelinePopups::Popup(TVTimelinePopup popup) {
    FPopups.at(popup)->Popup();
}

void TVTimelinePopups::Popup(TVTimelinePopup popup, const QRect& anchor) {
    FPopups.at(popup)->Popup(anchor);
}

bool TVTimelinePopups::Active(TVTimelinePopup popup) const {
    return FPopups.at(popup)->Active();
}
