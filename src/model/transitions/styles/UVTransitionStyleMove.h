// The style that slides its item in from beyond one edge of the frame.
#pragma once

#include "model/transitions/styles/UVTransitionStyleSliding.h"

class TVTransitionStyleMove final : public TVTransitionStyleSliding {
public:
    explicit TVTransitionStyleMove(TVTransition& transition) : TVTransitionStyleSliding(transition, travelDown) {
        Init();
    }

    TVTransitionStyleType Style() const override { return transitionMove; }
    QString Name() const override { return "Move"; }

    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;
    void Apply(const TDeviceContext& target, const TMatrix& view, float progress, TPicture& picture) const override;

    /// How far the item overshoots its place, in movie pixels.
    float Bounce;

private:
    float TravelledShare(float distance, const TMatrix& view, float progress) const;
};
