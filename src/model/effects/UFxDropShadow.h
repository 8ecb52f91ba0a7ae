// A blurred, tinted copy of an item's outline, cast beneath it.
#pragma once

#include "model/effects/UFx.h"
#include "platform/drawing/UColor.h"

class TFxDropShadow final : public TFx {
public:
    static constexpr TFxType kType = fxDropShadow;

    TFxDropShadow() : TFx(kType) { Init(); }

    QString Name() const override { return "Drop shadow"; }
    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;
    void Apply(const TMatrix& view, TPicture& picture) const override;

    /// Degrees on screen, however the item is turned: 0 is to the right and 90 downwards.
    float Angle;
    TColor Color;
    /// Movie pixels.
    float Offset;
    float Opacity;
    /// The standard deviation in pixels of the view.
    float Blur;
};
