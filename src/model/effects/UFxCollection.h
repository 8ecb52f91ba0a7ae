// The effects of one visual item. The item's constructors choose the kinds; the user only switches and tunes them.
#pragma once

#include <memory>
#include <vector>

#include "model/effects/UFx.h"

class TFxCollection {
public:
    /// At most one of each kind, in the order of `TFxType`.
    const std::vector<std::unique_ptr<TFx>>& Items() const { return FItems; }

    /// Adds a disabled effect of a kind that the collection lacks.
    TFx& Add(TFxType fxType);

    /// Null for a kind that the item does not have.
    TFx* Item(TFxType fxType) const;
    /// `Item<TFxMask>()`
    template <class T>
    T* Item() const {
        return static_cast<T*>(Item(T::kType));
    }

    // Effects are matched by kind, and kinds that this collection lacks are skipped.
    void Assign(const TFxCollection& source);
    void Open(const TArray& array);
    TArray Save() const;

    /// Whether the item must be painted offscreen for `Apply`.
    bool RequestRenderTarget() const;
    /// Hands the picture through every enabled effect.
    void Apply(const TMatrix& view, TPicture& picture) const;

private:
    std::vector<std::unique_ptr<TFx>> FItems;
};
