// The pop-ups of a right click on the timeline's selection: of one item, and of several.
#pragma once

#include "editor/views/popups/UPopupFrame.h"

class TVTimeline;

class TPopupTimelineMedia : public TPopupFrame {
public:
    /// Exactly one item must be selected.
    TPopupTimelineMedia(TVForm& form, TVTimeline& timeline);
};

class TPopupTimelineMultiselect : public TPopupFrame {
public:
    TPopupTimelineMultiselect(TVForm& form, TVTimeline& timeline);
};
