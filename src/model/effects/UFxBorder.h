// The outline that a clip strokes around its picture, or around its mask.
#pragma once

#include "model/effects/UFx.h"
#include "platform/drawing/UColor.h"

class TFxBorder final : public TFx {
public:
    static constexpr TFxType kType = fxBorder;

    TFxBorder() : TFx(kType) { Init(); }

    QString Name() const override { return "Border"; }
    bool RequestRenderTarget() const override { return false; }
    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;

    TColor Color;
    /// The width of the pen in movie pixels.
    int Size;
};
