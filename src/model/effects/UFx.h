// An effect of a visual item: a switch, a few settings and, for some kinds, a change to the item's picture.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "platform/document/UDocument.h"

struct TMatrix;
struct TPicture;

/// Files store the ordinals, and effects are applied in this order.
enum TFxType : std::uint8_t { fxNone, fxBorder, fxMask, fxRemoveColor, fxColorAdjustment, fxDropShadow };

class TFx {
public:
    /// Null for `fxNone`.
    static std::unique_ptr<TFx> CreateClass(TFxType fxType);

    virtual ~TFx() = default;
    TFx(const TFx&) = delete;
    TFx& operator=(const TFx&) = delete;

    TFxType FxType() const { return FType; }
    virtual QString Name() const = 0;
    /// True for an effect that works on the item's offscreen picture; the others are read by the item as it paints.
    virtual bool RequestRenderTarget() const { return true; }

    /// Puts the settings back to their defaults and leaves the switch alone.
    virtual void Init() = 0;
    /// Takes the switch and the settings of an effect of the same kind.
    void Assign(const TFx& source);
    virtual void Open(const TDocument& doc);
    virtual TDocument Save() const;

    /// `view` is the matrix that the item was painted with, without the item's own transform.
    virtual void Apply(const TMatrix& view, TPicture& picture) const;

    bool Enabled = false;

protected:
    explicit TFx(TFxType fxType) : FType(fxType) {}

private:
    TFxType FType;
};
