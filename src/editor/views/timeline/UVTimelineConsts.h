// The measures of the timeline view, in pixels.
#pragma once

constexpr float kTimelineRulerHeight = 29;
/// Below the rows, holding the scroll bar.
constexpr float kTimelineBottomBand = 22;
constexpr float kTimelineScrollbarWidth = 18;
constexpr float kTimelineVScrollWidth = 10;
constexpr float kTimelineZoomBadgeWidth = 90;
constexpr float kTimelineZoomBadgeHeight = 18;
/// A drag this near to either end of the rows scrolls them, by one step a tick.
constexpr float kTimelineSideScrollZone = 100;
constexpr float kTimelineSideScrollStep = 40;
/// The room beyond the outermost rows.
constexpr float kTimelineVScrollMargin = 80;
/// A vertical offset below this falls back to 0.
constexpr float kTimelineMedianSnap = 20;
