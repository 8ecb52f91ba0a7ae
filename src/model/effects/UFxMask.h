// The shape that a clip cuts its picture to.
#pragma once

#include "model/effects/UFx.h"

class TFxMask final : public TFx {
public:
    enum TFxMaskShape : std::uint8_t { maskCircle, maskRoundRectangle };

    static constexpr TFxType kType = fxMask;

    TFxMask() : TFx(kType) { Init(); }

    QString Name() const override { return "Mask"; }
    bool RequestRenderTarget() const override { return false; }
    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;

    TFxMaskShape Shape;
    /// The corner radius of the rounded rectangle in movie pixels.
    int Roundness;
};
