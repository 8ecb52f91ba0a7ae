// What the styles share that move their item along a line, blurred by its speed.
#pragma once

#include "model/transitions/UVTransitionStyle.h"
#include "platform/drawing/UGeometry.h"

class TVTransitionStyleSliding : public TVTransitionStyle {
public:
    bool HasProperties() const override { return true; }

    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;

    /// The side of the frame that the item comes from, or leaves by.
    TVTransitionTravelDirection Direction;
    /// The standard deviation at the start, in pixels of the view.
    float Blur;

protected:
    TVTransitionStyleSliding(TVTransition& transition, TVTransitionTravelDirection defaultDirection)
        : TVTransitionStyle(transition), FDefaultDirection(defaultDirection) {}

    bool IsHorizontal() const { return Direction == travelLeft || Direction == travelRight; }
    /// The vector of that length towards `Direction`.
    TPointF Towards(float distance) const;

private:
    TVTransitionTravelDirection FDefaultDirection;
};
