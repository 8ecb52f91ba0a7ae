// The editing commands on the timeline's group and its selection, for keys, buttons and pop-ups alike.
#pragma once

#include <functional>
#include <vector>

class TVActionContent;
class TVGroup;
class TVMedia;
class TVSelection;
class TVTimeline;
class TVVideoContent;

/// A command that does not apply does nothing. One that changes the movie stops playback, pushes one undo step and
/// announces its result with the view as the sender. Failures are shown in a message box.
class TVTimelineCommands {
public:
    explicit TVTimelineCommands(TVTimeline& view) : FView(view) {}

    bool CanSplit() const;
    bool CanShot() const { return VideoUnderPlayhead() != nullptr; }
    bool CanFreeze() const { return CanShot(); }

    /// Ends sketching, and brings the playhead to `time` and into sight.
    void GoTo(float time);
    void GoToStart() { GoTo(0); }
    void GoToEnd();

    void Split();
    /// Adds the frame under the playhead as an image.
    void Shot();
    /// Holds the clip still at the playhead.
    void Freeze();

    void SelectAll();
    /// Only marks the items: they move when they are pasted.
    void Cut() { ToClipboard(true); }
    void Copy() { ToClipboard(false); }
    void Paste();
    /// The selected actions and items.
    void Delete();
    void Duplicate();
    void GroupSelection();
    void Ungroup();

    void DeleteActions();
    /// Of the item whose one action is selected.
    void DeleteAllActions();

    /// Asks for a file name in a modal dialog, so a pop-up holds a `TPopupPause` around it.
    void SaveToLibrary();

private:
    TVMedia* SelectedMedia() const;
    TVVideoContent* VideoUnderPlayhead() const;
    TVGroup* SettledGroup();
    void ToClipboard(bool cut);
    /// Places the rows, brings those of the items just added into sight, and shows the selection's panels.
    void Rearrange(bool animate, const std::vector<TVMedia*>& added = {});
    /// One undo step, `remove`, and then `item`, which may be null, is selected again.
    void DeleteActionsOf(TVActionContent* item, const std::function<void()>& remove);

    TVTimeline& FView;
};
