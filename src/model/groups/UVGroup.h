// The container that owns items, and is itself an item on its parent's canvas and timeline.
//
// No operation here pushes an undo step or asks for a repaint: callers do the one before and the other after.
#pragma once

#include "model/groups/UVBookmarks.h"
#include "model/groups/UVViewports.h"
#include "model/items/UVActionContent.h"
#include "platform/document/UJson.h"

class TVSelection;

/// A group declared on its own is a root: `TVGroup root;`. Every other item is made by a group.
class TVGroup final : public TVActionContent {
public:
    TVGroup();
    ~TVGroup() override;

    /// The children's time, in milliseconds. While an inner group is painted or hit, it follows the parent's.
    float Playhead = 0;

    /// In the order of their starts after `Sort` or `Arrange`; a new child comes last.
    const TOwnedList<TVMedia>& Children() const { return FChildren; }
    TVSelection& Selection() const { return *FSelection; }
    TVBokmarks& Bookmarks() { return FBookmarks; }
    const TVBokmarks& Bookmarks() const { return FBookmarks; }
    TVSurfaceViewport& SurfaceViewport() { return FSurfaceViewport; }
    TVTimelineViewport& TimelineViewport() { return FTimelineViewport; }

    /// A new, finished child: `TVImage& image = group.Add<TVImage>();`
    template <class TItem>
    TItem& Add() {
        return static_cast<TItem&>(Adopt(Construct(Make<TItem>)));
    }
    /// Deselects and announces the child, then destroys it.
    void Delete(TVMedia& child);
    /// Deletes every child, last first.
    void Clear();
    void Sort();
    /// Whether this group is `item` or lies inside it, at any depth.
    bool IsWithin(const TVMedia& item) const;

    /// The latest end of a child.
    float ChildrenDuration() const;
    /// Around all canvas children, in the group's own space.
    TRectF BoundsRect() const;
    /// Moves the whole path of every canvas child.
    void TranslateChildren(float deltaX, float deltaY);

    /// Appends a child for each document. Throws `EDocumentError`, keeping the children before the bad one.
    void OpenChildren(const TArray& array, bool loadResources);
    /// Appends a child for the document. Throws `EDocumentError`, and then adds none.
    void OpenChild(const TValue& element, bool loadResources);
    /// `Open(ParseJson(text))` for a root, each child made as soon as its text is read, so that a large movie's
    /// document is never held whole. Throws as `Open` does, keeping the children before the bad one.
    void OpenJson(const QByteArray& text, bool loadResources);
    /// As `Clear` and then `OpenJson`. Every child is announced and leaves as `Clear` has it, but each is freed only as
    /// a new child is about to be made, which then takes memory that is still in the cache.
    void ReopenJson(const QByteArray& text, bool loadResources);
    TArray SaveChildren() const;

    void SelectAll();
    void UnselectAll();
    /// Of every child and the bookmarks.
    void CloneAll();
    void RestoreCloneAll();

    /// Whether `Paste` would bring anything: a cut group around this one cannot come into it.
    bool CanPaste() const;

    // These three leave rows for the caller's `Arrange`.

    /// Brings the clipboard's items to the playhead and selects them. A cut group around this one stays where it is.
    void Paste();
    /// The new, selected group of the selected items; null when there are none.
    TVGroup* GroupSelection();
    /// Hands the children to the parent, selected, and deletes this group.
    void Ungroup();
    /// Moves the group's origin to the centre of its children, which stay where they are.
    void CenterOrigin();

    /// Pushes overlapping items of the median row later and stacks the others in rows. True if any item moved;
    /// `animate` then blocks while the timeline shows it. The clone values are those from before the call.
    bool Arrange(bool animate);

    /// The children under `Playhead`, bottom first, each with its opacity and the back buffer it asks for.
    /// `m` maps the group's own space to the canvas.
    void PaintChildrenTo(TD2DCanvas& canvas, const TMatrix& m);

    QString DefaultTitle() const override;
    /// Adds to the children that the group has.
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    /// `ToJson(Save())`, written a child at a time, so that a large movie's document is never held whole.
    QByteArray SaveJson() const;
    /// As `SaveJson`, handing the text to `sink` in pieces, so that a large movie's text is never held whole either.
    void SaveJson(const TJsonTextSink& sink) const;
    /// Adds to the children that the group has.
    void Assign(const TVMedia& source) override;
    void Refresh() override;
    void PaintTo(TD2DCanvas& canvas, const TMatrix& m) override;
    bool TestHit(TPointF point, const TMatrix& m) override;
    bool IntersectsWith(const TRectF& rect, const TMatrix& m) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void GetTimelineSnapValues(std::vector<float>& values) const override;
    void GetTimelineInsideSnapValues(std::vector<float>& values) const override;

private:
    friend class TVMedia;

    TVMedia& Adopt(std::unique_ptr<TVMedia> child);
    std::vector<TVActionContent*> CanvasChildren() const;
    /// What `Playhead` is while the parent paints or tests this group.
    float ChildrenTime() const { return Group() ? LocalTime() : Playhead; }
    /// The end of the children, if that falls strictly inside the group's own span.
    std::optional<float> EarlyEnd() const;
    TDocument SaveWithoutChildren() const;
    void WriteJson(TJsonWriter& writer) const;
    /// A root never passes through the factory, so every group finishes itself in its constructor.
    void FinishConstruction() override {}
    void MakeMeasures() override;
    void DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const override;

    std::unique_ptr<TVSelection> FSelection;
    TOwnedList<TVMedia> FChildren;
    TVBokmarks FBookmarks;
    TVSurfaceViewport FSurfaceViewport;
    TVTimelineViewport FTimelineViewport{*this};
};
