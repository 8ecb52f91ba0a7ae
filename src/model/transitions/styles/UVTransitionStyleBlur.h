// The style that draws its item out of a horizontal smear.
#pragma once

#include "model/transitions/styles/UVTransitionStyleFade.h"

class TVTransitionStyleBlur final : public TVTransitionStyleFading {
public:
    explicit TVTransitionStyleBlur(TVTransition& transition) : TVTransitionStyleFading(transition) { Init(); }

    TVTransitionStyleType Style() const override { return transitionBlur; }
    QString Name() const override { return "Blur"; }
    bool HasProperties() const override { return true; }

    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;
    void Apply(const TDeviceContext& target, const TMatrix& view, float progress, TPicture& picture) const override;

    /// The standard deviation at the start, in pixels of the view.
    float Blur;
    bool Fade;

private:
    bool Fades() const override { return Fade; }
};
