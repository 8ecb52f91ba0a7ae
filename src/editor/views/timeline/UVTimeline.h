// The timeline view: the edited group's items on rows along a time axis. Every move of the playhead goes through it.
//
// It speaks on the bus but leaves the listening to the main window, which repaints it and hands it the edited group.
#pragma once

#include <memory>
#include <vector>

#include "controls/base/UWheelNotches.h"
#include "editor/views/overlay/UD2DControlsBox.h"
#include "editor/views/timeline/UVTimelineCommands.h"
#include "editor/views/timeline/UVTimelineSnapper.h"
#include "foundation/bus/UUtilsBroadcast.h"

class TVGroup;
class TVMedia;
class TVShellServices;
class TVTimelineMouse;
class TVTimelinePlayback;
class TVTimelinePopups;

/// Times are milliseconds, which `HScrollbar` counts in too. Without a group the view is blank and commands do nothing.
class TVTimeline final : public TD2DControlsBox {
public:
    static constexpr int kMaxZoomLevel = 100;
    static constexpr int kDefaultZoomLevel = 50;

    /// Snapping and measuring start as the settings have them.
    explicit TVTimeline(QWidget* parent = nullptr);
    /// A running playback ends without its `completed`.
    ~TVTimeline() override;

    /// For the pop-ups. The main window sets it.
    TVShellServices* Shell = nullptr;

    /// Turns null, unannounced, when the group is destroyed.
    TVGroup* Group() const { return FGroup; }
    /// A change stops playback and broadcasts `messageGroupChanged`.
    void SetGroup(TVGroup* group);
    /// Stops playback, forgets what was pressed and hovered, and takes the group's extent anew.
    void Reset();
    /// The user is dragging an item, an action or a transition, so the movie is between two states.
    bool Dragging() const;
    /// Places the rows. True if any item moved.
    bool Arrange(bool animate);

    TVTimelineCommands& Commands() { return FCommands; }
    TVTimelineSnapper& Snapper() { return FSnapper; }
    TVTimelinePopups& Popups() const { return *FPopups; }
    /// Whether the ruler shows the extent of the selection.
    bool Measure() const { return FMeasure; }
    void SetMeasure(bool measure) { Change(FMeasure, measure); }

    // The playhead

    float Playhead() const;
    /// Stops playback. A change repaints at once and broadcasts `messagePlayheadMoved`.
    void SetPlayhead(float time);
    bool PlayheadInSight() const;
    void BringPlayheadInSight();
    /// Scrolls the rows up or down, as little as it takes, until the blocks of the items show with their titles, or
    /// their top does when they do not fit.
    void BringRowsInSight(const std::vector<TVMedia*>& items);

    // Playback

    /// Ends whatever is playing first. `completed` fires once, at the end or from `Stop`, when `Playing` is false again
    /// and, with `restore`, the playhead is back at `startPos`.
    void Play(float startPos, float endPos, bool mute, bool restore, TEvent<> completed = {});
    /// From the playhead to the end of the last item; nothing while playing.
    void Play(bool mute, bool restore, TEvent<> completed = {});
    void Stop();
    bool Playing() const;

    // Zoom and layout

    /// A higher level shows more time.
    int ZoomLevel() const { return FZoomLevel; }
    /// A playhead that is in sight keeps its place.
    void SetZoomLevel(int level);
    float PixelsPerMill() const { return FPixelsPerMill; }
    /// The area of the rows.
    TRectF WorkingArea() const;
    /// From times and rows to the view.
    TMatrix Matrix() const;
    float TimeToX(float time) const { return (time - HScrollbar.Position()) * FPixelsPerMill; }
    float XToTime(float x) const { return HScrollbar.Position() + x / FPixelsPerMill; }
    /// The times at the left and right edges.
    float WindowA() const { return HScrollbar.Position(); }
    float WindowB() const { return HScrollbar.Position() + HScrollbar.Window; }

private:
    friend class TVTimelineCommands;
    friend class TVTimelinePlayback;

    /// As `SetPlayhead`, but playback goes on.
    void MovePlayhead(float time);
    /// Ends playback and the drag of an item, before a command changes what they work on.
    void Settle();

    void UpdatePixelsPerMill();
    void UpdateViewport();
    void MessageListener(const TVSender& sender, TVMessage message);

    void D2DPaint() override;
    void Resized() override;
    void HScrollbarChange() override { update(); }
    bool IsMouseCaptured() const override;
    bool D2DMouseDown(TShiftState shift, float x, float y) override;
    bool D2DRightMouseDown(float x, float y) override;
    bool D2DMouseDrag(TShiftState shift, float x, float y) override;
    bool D2DMouseUp(TShiftState shift, float x, float y) override;
    bool D2DMouseHover(float x, float y) override;
    void D2DMouseLeave() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    TVGroup* FGroup = nullptr;
    int FZoomLevel = kDefaultZoomLevel;
    float FPixelsPerMill = 1;
    bool FMeasure = true;
    TWheelNotches FWheel;
    TVTimelineSnapper FSnapper;
    TVTimelineCommands FCommands{*this};
    std::unique_ptr<TVTimelineMouse> FMouse;
    std::unique_ptr<TVTimelinePlayback> FPlayback;
    std::unique_ptr<TVTimelinePopups> FPopups;
    TVSubscription FSubscription;
};

/// It has no parent until the main window adopts it, and then dies with that window.
TVTimeline& VTimeline();
