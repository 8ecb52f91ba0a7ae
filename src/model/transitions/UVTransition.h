// The first or last moments of a visual item, during which a style brings it in or takes it out.
#pragma once

#include <memory>

#include "foundation/math/UUtilsEase.h"
#include "model/transitions/UVTransitionStyleCollection.h"
#include "platform/base/UObserver.h"

class TVHandle;
class TVHandleCollection;
class TVVisualContent;
struct TRectF;

class TVTransition : public TObservable {
public:
    /// Half a second of the "Default" style, easing in on the way in and out on the way out.
    TVTransition(TVVisualContent& media, TVTransitionDirection direction);
    ~TVTransition() override;

    TVVisualContent& Media() const { return FMedia; }
    TVTransitionDirection Direction() const { return FDirection; }
    TVTransition& Opposite() const;
    /// "Transition in" or "Transition out".
    QString Title() const;

    TVTransitionStyleCollection& Collection() { return FCollection; }
    const TVTransitionStyleCollection& Collection() const { return FCollection; }
    /// Always names a style: an index outside the collection reads as 0.
    int StyleIndex() const;
    void SetStyleIndex(int index) { FStyleIndex = index; }
    TVTransitionStyle& Style() const { return *FCollection.Items()[StyleIndex()]; }

    /// Takes the style with its settings and the ease, but not the duration.
    void AssignStyle(const TVTransition& source);
    void Assign(const TVTransition& source);
    /// Throws `EDocumentError`.
    void Open(const TDocument& doc);
    /// Holds the settings of the selected style only.
    TDocument Save() const;
    void Refresh() { FCollection.Refresh(); }

    // The span in the time of the item's group.
    float AbsoluteA() const;
    float AbsoluteB() const;
    /// Whether transitions are being rendered and the group's playhead lies in the span, ends included.
    bool Active() const;
    /// Rises from 0 to 1 on the way in, and falls from 1 to 0 on the way out.
    float Progress() const;

    // The stages of the selected style at `Progress`, to be called only while `Active`.
    void PaintTo(TD2DCanvas& canvas, const TMatrix& view, bool& handled) const;
    void PostPaintTo(TD2DCanvas& canvas, const TMatrix& view) const;
    void Apply(const TDeviceContext& target, const TMatrix& view, TPicture& picture) const;
    void PaintOverlay(TD2DCanvas& canvas, const TMatrix& view) const;

    bool Selected() const { return FSelected; }
    void SetSelected(bool selected);
    TVHandleCollection& TimelineHandles() const { return *FTimelineHandles; }
    /// Marks its part of the item's timeline block `rect` while it is selected.
    void DrawTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const;

    void Clone() { CloneDuration = Duration; }
    void RestoreClone() { Duration = CloneDuration; }
    /// Makes it `delta` longer than at `Clone`, as far as the item's actions and other transition leave room.
    void ResizeBy(float delta);

    /// Milliseconds.
    float Duration = 500;
    TEaseType Ease;
    float CloneDuration = 0;

private:
    bool IsIn() const { return FDirection == directionIn; }
    void MakeTimelineHandles();
    void ResizeSelectionTo(float time) const;
    float MaxDuration() const;

    TVVisualContent& FMedia;
    TVTransitionDirection FDirection;
    TVTransitionStyleCollection FCollection;
    int FStyleIndex = 0;
    bool FSelected = false;
    std::unique_ptr<TVHandleCollection> FTimelineHandles;
    TVHandle* FHandleResize = nullptr;
};
