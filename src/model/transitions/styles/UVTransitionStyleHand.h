// The style in which a finger pushes the item in from the side, and then withdraws.
#pragma once

#include <QImage>
#include <optional>

#include "model/transitions/styles/UVTransitionStyleSliding.h"

class TVTransitionStyleHand final : public TVTransitionStyleSliding {
public:
    explicit TVTransitionStyleHand(TVTransition& transition) : TVTransitionStyleSliding(transition, travelLeft) {
        Init();
    }

    TVTransitionStyleType Style() const override { return transitionHand; }
    QString Name() const override { return "Hand"; }

    /// Also reads the finger's picture again when it is next painted.
    void Init() override;
    void Refresh() override { FBitmap.reset(); }
    void Apply(const TDeviceContext& target, const TMatrix& view, float progress, TPicture& picture) const override;
    void PaintOverlay(TD2DCanvas& canvas, const TMatrix& view, float progress) override;

private:
    TPointF PushOffset(const TMatrix& view, float pushed) const;
    const QImage& Bitmap();

    std::optional<QImage> FBitmap;
};
