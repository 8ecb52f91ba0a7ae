// The base of every item of a movie: its kind, its span and row on the timeline, its title and its flags.
//
// An item belongs to its group from `TVGroup::Add` to `TVGroup::Delete`. Its constructor takes no arguments and sees no
// group and no handles: the factory then calls the `Make...` operations, and only the finished item joins a group.
// Before it is destroyed, an item is deselected and announced with `messageMediaDestroy`, still whole and in its group.
// Whoever keeps an item beyond one call holds it in a `TObserver`.
#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "foundation/bus/UPropTypes.h"
#include "foundation/bus/UUtilsBroadcast.h"
#include "model/handles/UVHandle.h"
#include "model/items/UVMediaTypes.h"
#include "platform/document/UDocument.h"

class TD2DCanvas;
class TVGroup;

class TVMedia : public TObservable {
public:
    using TMaker = std::unique_ptr<TVMedia> (*)();

    /// The shortest item that a drag of its edges leaves, in milliseconds.
    static constexpr float kMinDuration = 200;
    /// Of the two handles on the ends of the block.
    static constexpr int kTimelineHandleSize = 14;
    static constexpr float MedianTall() { return 44; }

    template <class TItem>
    static std::unique_ptr<TVMedia> Make() {
        return std::make_unique<TItem>();
    }
    /// Names the class of a kind, before any movie is opened: `RegisterClass(mediaImage, Make<TVImage>)`.
    /// Groups are known from the start.
    static void RegisterClass(TVMediaType mediaType, TMaker maker);
    /// A new last child of `group`; null for a kind that has no class.
    static TVMedia* CreateClass(TVMediaType mediaType, TVGroup& group);

    // Kind

    TVMediaType MediaType() const { return FType; }
    const std::vector<TPropPage>& Pages() const { return FPages; }
    const QString& Icon() const { return FIcon; }
    TVMediaCapabilities Capabilities() const { return FCapabilities; }
    TColor EthnicColor() const { return FEthnicColor; }
    virtual QString DefaultTitle() const = 0;

    // Place in the movie

    /// Null for a root.
    TVGroup* Group() const { return FGroup; }
    /// Deselects the item and makes it the last child of `group`, which must not lie inside it.
    void SetGroup(TVGroup& group);
    /// The position among the group's children; -1 for a root.
    int Index() const;
    /// The group's playhead; 0 for a root.
    float GroupPlayhead() const;
    /// The time from the item's start to the group's playhead.
    float LocalTime() const { return GroupPlayhead() - A(); }

    /// Start and end on the group's timeline, in milliseconds. The audio thread may read them.
    float A() const { return FA.load(std::memory_order_relaxed); }
    float B() const { return FB.load(std::memory_order_relaxed); }
    void SetA(float a) { FA.store(a, std::memory_order_relaxed); }
    void SetB(float b) { FB.store(b, std::memory_order_relaxed); }
    void SetSpan(float a, float b);
    /// Moves both ends.
    void ShiftTime(float delta) { SetSpan(A() + delta, B() + delta); }
    float Duration() const { return B() - A(); }
    /// How long the transitions at the two ends last; 0 for an item that has none.
    virtual float InDuration() const { return 0; }
    virtual float OutDuration() const { return 0; }

    /// The middle of the item's row, in pixels below the middle of the median row.
    float Y() const { return FY; }
    void SetY(float y) { FY = y; }
    float Tall() const;
    void SetTall(float tall) { FTall = tall; }
    /// Takes the median row unless an item there overlaps this one.
    void TryPlaceOnMedian();

    // Title and flags

    QString Title() const { return FTitle.isEmpty() ? DefaultTitle() : FTitle; }
    /// The empty text brings the default title back; the default title itself is ignored.
    void SetTitle(const QString& title);
    bool Selected() const { return FSelected; }
    /// Also deselects the item's actions and transitions.
    virtual void SetSelected(bool selected);
    /// For the item and its actions and transitions, whose selected flag has changed: tells the group's selection and
    /// then broadcasts `messageUpdateSelection`, so that every listener finds the selection up to date.
    void AnnounceSelection(const TVSender& sender) const;
    bool Locked() const { return FLocked; }
    void SetLocked(bool locked) { FLocked = locked; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

    // Files and copies

    /// Without `loadResources`, media are bound by their index in the resource collection and no file is opened.
    /// Throws `EDocumentError`.
    virtual void Open(const TDocument& doc, bool loadResources);
    virtual TDocument Save() const;
    /// `source` may be of any class. The item may not be in a group yet.
    virtual void Assign(const TVMedia& source);
    /// A copy as the last child of the item's own group.
    TVMedia& Duplicate() const { return DuplicateInto(*FGroup); }
    /// `group` may lie inside the item.
    TVMedia& DuplicateInto(TVGroup& group) const;
    /// Lets every other item of the same kind `ApplyFrom` this one.
    void ApplyToAll(int verb, TVMediaApplyToAll kind) const;
    /// Takes the settings that `verb` names from an item of the same class.
    virtual void ApplyFrom(const TVMedia& /*source*/, int /*verb*/) {}

    // Editing on the timeline

    bool CanResize() const;
    bool CanSplit() const;
    bool CanTrim() const;
    /// Ends the item at the playhead. Returns the selected copy that starts there.
    virtual TVMedia& Split();
    virtual void TrimLeft();
    virtual void TrimRight();

    /// A drag starts with `Clone`, measures every move from the cloned values, and is cancelled by `RestoreClone`.
    virtual void Clone();
    virtual void RestoreClone();
    float CloneA() const { return FCloneA; }
    float CloneB() const { return FCloneB; }
    float CloneY() const { return FCloneY; }
    /// Each returns the new time of its edge.
    virtual float MoveA(float delta);
    virtual float MoveB(float delta);
    TVHandleCollection& TimelineHandles() { return FTimelineHandles; }
    virtual void GetTimelineSnapValues(std::vector<float>& values) const;
    virtual void GetTimelineInsideSnapValues(std::vector<float>& /*values*/) const {}

    // Drawing on the timeline, where `m` maps milliseconds and rows to the view

    TRectF TimelineRect(const TMatrix& m) const;
    /// The label above the block `rect`. Leaves the label's font set.
    TRectF TimelineTitleRect(const TRectF& rect, TD2DCanvas& canvas) const;
    void DrawTo(TD2DCanvas& canvas, const TMatrix& m) const;
    /// Drops the block into its row, blocking for an eighth of a second.
    void Animate();

    // Playing, where times count from the item's start

    virtual void Seek(float /*position*/) {}
    bool Buffering() const { return FBuffering; }
    virtual void StartBuffering() { FBuffering = true; }
    virtual void StopBuffering() { FBuffering = false; }
    /// Mixes the item's sound from `clock` on into interleaved stereo `samples`.
    virtual void Playback(std::span<float> /*samples*/, float /*clock*/) {}

protected:
    TVMedia() = default;

    /// The factory's step after the constructors, which cannot reach an override.
    virtual void FinishConstruction();
    virtual void MakeTimelineHandles();
    /// The item's own marks inside its block `rect`.
    virtual void DrawTimelineInsideTo(TD2DCanvas& /*canvas*/, const TRectF& /*rect*/, float /*pixelsPerMill*/) const {}

    // Each kind's constructor sets these.
    TVMediaType FType = mediaNone;
    std::vector<TPropPage> FPages;
    QString FIcon;
    TVMediaCapabilities FCapabilities = {mediaCanResize};
    TColor FEthnicColor = kGray;

private:
    friend class TVGroup;

    static std::unique_ptr<TVMedia> Construct(TMaker maker);
    void Dispose();
    void FillBlock(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const;

    TVGroup* FGroup = nullptr;
    std::atomic<float> FA = 0;
    std::atomic<float> FB = 1000;
    float FY = 0;
    float FTall = 30;
    bool FSelected = false;
    bool FLocked = false;
    bool FVisible = true;
    std::atomic<bool> FBuffering = false;
    float FCloneA = 0;
    float FCloneB = 0;
    float FCloneY = 0;
    QString FTitle;
    TMaker FMaker = nullptr;
    TVHandleCollection FTimelineHandles{*this};
};
