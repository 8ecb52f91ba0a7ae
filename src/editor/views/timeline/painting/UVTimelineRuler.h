// The ruler above the rows, and what hangs from it: the extent of the selection, the bookmarks and the playhead.
#pragma once

#include <optional>

class TVSelection;
class TVTimeline;

struct TVTimeSpan {
    float A = 0;
    float B = 0;

    bool operator==(const TVTimeSpan&) const = default;
};

/// The milliseconds between two labelled ticks; nothing when even the longest step leaves no room for a label.
std::optional<int> RulerStep(float pixelsPerMill);

/// From the earliest start to the latest end of the selected items, transitions and actions.
std::optional<TVTimeSpan> SelectionExtent(const TVSelection& selection);

/// The view must have a group.
void PaintRuler(TVTimeline& view);
