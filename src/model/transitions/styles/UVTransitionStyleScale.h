// The style that grows or shrinks its item to its size, about the item's origin.
#pragma once

#include "model/transitions/styles/UVTransitionStyleFade.h"

class TVTransitionStyleScale final : public TVTransitionStyleFading {
public:
    explicit TVTransitionStyleScale(TVTransition& transition) : TVTransitionStyleFading(transition) { Init(); }

    TVTransitionStyleType Style() const override { return transitionScale; }
    QString Name() const override { return "Scale"; }
    bool HasProperties() const override { return true; }

    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;
    void Apply(const TDeviceContext& target, const TMatrix& view, float progress, TPicture& picture) const override;

    /// The size at the start, as a factor.
    float Scale;
    /// The standard deviation at the start, in pixels of the view.
    float Blur;
    bool Fade;
    /// Turns the item once on its way.
    bool Rotate;

private:
    bool Fades() const override { return Fade; }
};
