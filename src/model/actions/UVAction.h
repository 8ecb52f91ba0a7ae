// A span of an item's time in which its pose travels to a new one along an easing curve.
#pragma once

#include <vector>

#include "foundation/math/UVBasic.h"
#include "model/handles/UVHandle.h"

class TVActionCollection;
class TVActionContent;

/// Made and deleted by its collection.
class TVAction : public TObservable {
public:
    /// The shortest action that a drag of its edges leaves, in milliseconds.
    static constexpr float kMinDuration = 10;
    static constexpr TEaseType kDefaultEase = tteaseOutQuad;

    explicit TVAction(TVActionCollection& collection);
    ~TVAction() override;

    /// Milliseconds from the start of the item.
    float A = 0;
    float B = 0;
    TEaseType Ease = kDefaultEase;
    /// The pose reached at `B`.
    TVBasic Data;

    TVActionCollection& Collection() const { return FCollection; }
    TVActionContent& Media() const;
    int Index() const;
    /// Null at the ends of the list.
    TVAction* Prev() const;
    TVAction* Next() const;
    QString Title() const;
    /// On the group's timeline.
    float AbsoluteA() const;
    float AbsoluteB() const;
    float Duration() const { return B - A; }
    TMatrix Matrix() const { return Data.Matrix(); }

    bool Selected() const { return FSelected; }
    void SetSelected(bool selected);

    /// Throws `EDocumentError`.
    void Open(const TDocument& doc);
    TDocument Save() const;
    void Assign(const TVAction& source);

    void Clone();
    void RestoreClone();
    float CloneA() const { return FCloneA; }
    float CloneB() const { return FCloneB; }
    const TVBasic& CloneData() const { return FCloneData; }
    /// The room between the neighbouring actions, or else the item's transitions.
    float EarliestA() const;
    float LatestB() const;
    /// From the cloned values. Each returns the new time of its edge.
    float MoveA(float delta);
    float MoveB(float delta);

    /// Shows the target pose, among the item's canvas handles.
    TVHandle& HandleData() const { return FHandleData; }
    TVHandleCollection& TimelineHandles() { return FTimelineHandles; }

    /// `rect` is the item's block.
    TRectF TimelineRect(const TRectF& rect, float pixelsPerMill) const;
    void DrawTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const;

private:
    void MakeTimelineHandles();

    TVActionCollection& FCollection;
    TVHandle& FHandleData;
    TVHandleCollection FTimelineHandles;
    bool FSelected = false;
    float FCloneA = 0;
    float FCloneB = 0;
    TVBasic FCloneData;
};
