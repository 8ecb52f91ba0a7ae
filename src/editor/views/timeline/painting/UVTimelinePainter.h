// Paints the timeline. Only what is in sight is drawn, however long or crowded the movie.
#pragma once

class TVTimeline;
class TVTimelineMouse;

/// Everything between the background and the scroll bar. The view must have a group.
void PaintTimeline(TVTimeline& view, const TVTimelineMouse& mouse);
