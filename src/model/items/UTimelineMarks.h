// What items, actions and transitions have in common on the timeline.
#pragma once

#include <chrono>
#include <span>

#include "foundation/bus/UUtilsBroadcast.h"
#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;

/// Fills `rect` with the diagonal hatch of a selected action or transition.
void DrawSelectedHatch(TD2DCanvas& canvas, const TRectF& rect);

/// Sets a gradient that runs down `rect`, from a lighter shade of `color` to `color`.
void SetBlockGradient(TD2DCanvas& canvas, const TRectF& rect, TColor color, float opacity = 1);

/// Blocks for twelve steps. Each calls `step` with its number, repaints the timeline at once and pauses.
constexpr int kTimelineAnimationSteps = 12;
void AnimateTimeline(const TVSender& sender, std::chrono::milliseconds pause, const std::function<void(int)>& step);

/// Eases the items into their rows from half a row further out.
void AnimateDropIn(std::span<TVMedia* const> items, const TVSender& sender, std::chrono::milliseconds pause);
