// The timeline's pop-ups that concern no item: of the ruler, of the zoom badge and of the empty rows.
#pragma once

#include "editor/views/popups/UPopupFrame.h"

class TVTimeline;

class TPopupTimelineBookmarks : public TPopupFrame {
public:
    TPopupTimelineBookmarks(TVForm& form, TVTimeline& timeline);

private:
    bool IsSet(int index) const;
    void GoTo(int index);
    void Toggle(int index, bool set);
    void ShowWhichAreSet();

    TVTimeline& FTimeline;
    std::vector<TVButton*> btGoToBookmark;
};

class TPopupTimelineZoom : public TPopupFrame {
public:
    TPopupTimelineZoom(TVForm& form, TVTimeline& timeline);
};

class TPopupTimelineCanvas : public TPopupFrame {
public:
    TPopupTimelineCanvas(TVForm& form, TVTimeline& timeline);
};
