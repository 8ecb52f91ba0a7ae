// The actions of one item, in the order of their ends and never overlapping. Times count from the item's start.
#pragma once

#include "model/actions/UVAction.h"

class TVActionCollection {
public:
    explicit TVActionCollection(TVActionContent& media) : FMedia(media) {}

    TVActionContent& Media() const { return FMedia; }
    const TOwnedList<TVAction>& Items() const { return FItems; }

    /// The playhead lies between the item's transitions and touches no action.
    bool CanAdd() const;
    /// An action that ends at the playhead and changes nothing yet; null when there is no room for one.
    TVAction* Add();
    /// A last action with no span, for the caller to fill in.
    TVAction& Append();
    /// Deselects the action first.
    void Delete(TVAction& action);
    void Clear();
    void Sort();

    /// The last action that has ended at the playhead.
    TVAction* CurrentAction() const;
    /// The action that the playhead lies strictly inside.
    TVAction* RunningAction() const;

    /// Appends in the order of the array. Throws `EDocumentError`.
    void Open(const TArray& array);
    TArray Save() const;
    void Assign(const TVActionCollection& source);

    /// Deletes the actions that end at or before `position`.
    void TrimLeft(float position);
    /// Deletes the actions that end at or after `position`.
    void TrimRight(float position);
    /// Moves the actions that end at or after `position`.
    void Offset(float position, float value);

    void Select();
    void Unselect();
    void Clone();
    void RestoreClone();
    void Translate(float deltaX, float deltaY);
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const;
    void GetTimelineSnapValues(std::vector<float>& values) const;
    void DrawTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const;
    /// The path of the item's origin from pose to pose.
    void PaintLinesTo(TD2DCanvas& canvas, const TMatrix& m) const;

private:
    TVActionContent& FMedia;
    TOwnedList<TVAction> FItems;
};
