// The chroma key: one colour of a clip, and those near it, become transparent.
#pragma once

#include "model/effects/UFx.h"
#include "platform/drawing/UColor.h"

class TFxRemoveColor final : public TFx {
public:
    static constexpr TFxType kType = fxRemoveColor;

    TFxRemoveColor() : TFx(kType) { Init(); }

    QString Name() const override { return "Remove color"; }
    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;
    void Apply(const TMatrix& view, TPicture& picture) const override;

    TColor Color;
    /// From 0 to 1.
    float Tolerance;
};
