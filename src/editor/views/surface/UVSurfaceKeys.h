// The arrow keys on the canvas, which nudge the selected items, or with Ctrl change their size.
#pragma once

class QKeyEvent;
class TVGroup;

/// False for any other key. Locked items take part, and there is no undo step.
bool NudgeSelection(const TVGroup& group, const QKeyEvent& event);
