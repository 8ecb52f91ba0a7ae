// The buttons and commands that the canvas's pop-ups and the timeline's have in common.
#pragma once

#include "editor/views/popups/UPopupFrame.h"
#include "editor/views/timeline/UVTimelineCommands.h"
#include "resources/UGlyphs.h"

/// Runs that command of the timeline view.
TEvent<> TimelineCommand(void (TVTimelineCommands::*command)());

/// "Undo", "Select all" and "Paste".
std::vector<TPopupCommand> CanvasCommands(TEvent<> selectAll);
/// "Cut", "Copy" and "Delete".
std::vector<TPopupCommand> SelectionCommands();
/// Those, and "Duplicate".
std::vector<TPopupCommand> ItemCommands();

/// The "Snap" and "Measure" toggles of a view, which are also kept in the two settings. Each broadcasts `repaint`.
template <class TView>
void AddViewSwitches(TPopupFrame& frame, const QString& viewName, TView& view, bool& snapSetting, bool& measureSetting,
                     TVMessage repaint) {
    frame.AddToggle("bt" + viewName + "Snap", kGlyphSnap, "Snap", view.Snapper().Enabled, [&, repaint](bool on) {
        view.Snapper().Enabled = snapSetting = on;
        Broadcast(repaint);
    });
    frame.AddToggle("bt" + viewName + "Measure", kGlyphMeasure, "Measure", view.Measure(), [&, repaint](bool on) {
        view.SetMeasure(on);
        measureSetting = on;
        Broadcast(repaint);
    });
}

// Each is down when it holds for all of `items`, and a click sets them all, as one undo step.
// The form closes when one of the items is destroyed.
void AddLockButton(TPopupFrame& frame, const std::vector<TVMedia*>& items);
/// Down for hidden.
void AddVisibleButton(TPopupFrame& frame, const std::vector<TVMedia*>& items);
