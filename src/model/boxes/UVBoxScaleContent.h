// A box whose content fixes its size, so that its handles scale it as a whole.
#pragma once

#include "model/boxes/UVBoxContent.h"

class TVBoxScaleContent : public TVBoxContent {
public:
    static constexpr float kMinScale = 0.1f;
    static constexpr float kMaxScale = 10;

    /// Scales so that the dragged point follows `target`, in the group's space, while the opposite one stays.
    void ScaleByHandle(TPointF target, TVBoxPoint dragged);
    /// Centres the box and shrinks it to fit into that size; it is never enlarged.
    void ScaleTo(float width, float height);

protected:
    TVBoxScaleContent() = default;

    void MakeHandles() override;
};
