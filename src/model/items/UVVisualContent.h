// The base of every canvas item with transitions and effects, and the one routine that paints such an item.
#pragma once

#include <array>

#include "model/items/UVActionContent.h"

class TFxCollection;
class TVTransition;

/// The verbs of `ApplyFrom` that copy a transition's style and ease, never its duration.
constexpr int kApplyTransitionIn = 11;
constexpr int kApplyTransitionOut = 12;
constexpr int kApplyTransitionInToBoth = 13;
constexpr int kApplyTransitionOutToBoth = 14;

class TVVisualContent : public TVActionContent {
public:
    ~TVVisualContent() override;

    TVTransition& TransitionIn() const { return *FTransitionIn; }
    TVTransition& TransitionOut() const { return *FTransitionOut; }
    TFxCollection& Fxs() const { return *FFxs; }

    /// Straight onto the canvas, unless a transition or an effect needs the item as a picture first.
    void PaintTo(TD2DCanvas& canvas, const TMatrix& m) final;
    /// The item's own picture, under `Matrix() * m`.
    virtual void PaintContentTo(TD2DCanvas& /*canvas*/, const TMatrix& /*m*/) {}
    /// The "Default" transition style. One that draws the content itself sets `handled`.
    virtual void PaintDefaultTransitionTo(TD2DCanvas& /*canvas*/, const TMatrix& /*m*/, float /*progress*/,
                                          bool& /*handled*/) {}
    void Refresh() override;

    float InDuration() const final;
    float OutDuration() const final;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;
    void SetSelected(bool selected) override;
    void TrimLeft() override;
    void TrimRight() override;
    void Clone() override;
    void RestoreClone() override;
    void GetTimelineSnapValues(std::vector<float>& values) const override;

protected:
    /// The transitions, with their "Default" style, and the drop shadow exist from here on.
    TVVisualContent();

    void DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const override;

private:
    std::array<TVTransition*, 2> Transitions() const { return {FTransitionIn.get(), FTransitionOut.get()}; }
    void PaintOffscreen(TD2DCanvas& canvas, const TMatrix& m, std::span<TVTransition* const> active);

    std::unique_ptr<TVTransition> FTransitionIn;
    std::unique_ptr<TVTransition> FTransitionOut;
    std::unique_ptr<TFxCollection> FFxs;
};
