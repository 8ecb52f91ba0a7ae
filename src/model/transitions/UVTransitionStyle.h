// How a transition shows its item at a progress between 0 (absent) and 1 (in place), whichever way it runs.
#pragma once

#include <QString>

#include "foundation/bus/UVTransitionTypes.h"
#include "platform/base/UEvent.h"
#include "platform/document/UDocument.h"

class TD2DCanvas;
class TDeviceContext;
class TVTransition;
struct TMatrix;
struct TPicture;
struct TPointF;

/// On its own this is the "Default" style, which hands the drawing to its item through `OnPaintTo`.
class TVTransitionStyle {
public:
    using TPaintTo = TEvent<TD2DCanvas&, const TMatrix&, float, bool&>;
    using TPostPaintTo = TEvent<TD2DCanvas&, const TMatrix&, float>;

    explicit TVTransitionStyle(TVTransition& transition) : FTransition(transition) {}
    virtual ~TVTransitionStyle() = default;
    TVTransitionStyle(const TVTransitionStyle&) = delete;
    TVTransitionStyle& operator=(const TVTransitionStyle&) = delete;

    TVTransition& Transition() const { return FTransition; }
    virtual TVTransitionStyleType Style() const { return transitionNone; }
    virtual QString Name() const { return "Default"; }
    /// Whether the style has settings to save and to edit.
    virtual bool HasProperties() const { return false; }

    /// Puts the settings back to their defaults.
    virtual void Init() {}
    /// Takes the settings of a style of the same kind, and nothing from another.
    void Assign(const TVTransitionStyle& source);
    virtual void Open(const TDocument&) {}
    virtual TDocument Save() const;
    /// Drops cached pictures.
    virtual void Refresh() {}

    // The four stages of painting an item, in their order. `view` maps the item's group onto the canvas.
    /// On the offscreen canvas, before the item paints itself. A style that draws the item sets `handled`.
    virtual void PaintTo(TD2DCanvas& canvas, const TMatrix& view, float progress, bool& handled);
    /// On the offscreen canvas, after the item.
    virtual void PostPaintTo(TD2DCanvas& canvas, const TMatrix& view, float progress);
    /// On the offscreen picture, after the effects. `target` is where it will be drawn.
    virtual void Apply(const TDeviceContext& target, const TMatrix& view, float progress, TPicture& picture) const;
    /// On the visible canvas, over the picture.
    virtual void PaintOverlay(TD2DCanvas& canvas, const TMatrix& view, float progress);

    /// How far, in pixels of the view, the item must go that way to have left the movie's frame.
    float TravelDistance(TVTransitionTravelDirection direction, const TMatrix& view) const;

    TPaintTo OnPaintTo;
    TPostPaintTo OnPostPaintTo;

protected:
    /// Where the origin of the item lies in the view.
    TPointF ItemOrigin(const TMatrix& view) const;

private:
    TVTransition& FTransition;
};
