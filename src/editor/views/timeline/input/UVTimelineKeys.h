// The keys that the timeline answers while it has the focus.
#pragma once

class QKeyEvent;
class TVTimeline;
class TVTimelineMouse;

/// False for a key that means nothing here. The view must have a group.
bool HandleTimelineKey(TVTimeline& view, TVTimelineMouse& mouse, const QKeyEvent& event);
