// Renaming an item in place, over its title on the timeline.
#pragma once

class TVMedia;
class TVTimeline;

/// Returns once the edit box is open. A new title marks the movie modified, but is no undo step.
void DoRename(TVTimeline& view, TVMedia& item);
