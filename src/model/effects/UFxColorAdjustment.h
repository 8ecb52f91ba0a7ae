// The brightness, contrast and saturation of a clip.
#pragma once

#include "model/effects/UFx.h"

class TFxColorAdjustment final : public TFx {
public:
    static constexpr TFxType kType = fxColorAdjustment;

    TFxColorAdjustment() : TFx(kType) { Init(); }

    QString Name() const override { return "Color adjustment"; }
    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;
    void Apply(const TMatrix& view, TPicture& picture) const override;

    /// From -0.5 to 0.5.
    float Brightness;
    /// From -1 to 1.
    float Contrast;
    /// From 0 to 1; 0.5 changes nothing.
    float Saturation;
};
