// The list in which an item keeps its handles, its controls or its measures.
#pragma once

#include "platform/base/UOwnedList.h"
#include "platform/drawing/UColor.h"

/// The colour of whatever marks a selected item.
constexpr TColor kSelectionColor = 0xE89C00;

template <class TFitting, class TOwner>
class TVFittings {
public:
    explicit TVFittings(TOwner& media) : FMedia(media) {}

    TOwner& Media() const { return FMedia; }
    const TOwnedList<TFitting>& Items() const { return FItems; }
    /// Null for an index outside the list.
    TFitting* Values(int index) const { return FItems[index]; }

    /// `Handles().Add({.Shape = handleShapeSquare, .GetterPoint = [this] { return FTip; }})`
    TFitting& Add(typename TFitting::TSettings settings = {}) {
        return FItems.Add(std::make_unique<TFitting>(FMedia, std::move(settings)));
    }
    void Delete(const TFitting& fitting) { FItems.Extract(&fitting); }
    void Clear() { FItems.Clear(); }

    void Hide() {
        for (TFitting* fitting : FItems) fitting->Visible = false;
    }
    void Clone() {
        for (TFitting* fitting : FItems) fitting->Clone();
    }
    void RestoreClone() {
        for (TFitting* fitting : FItems) fitting->RestoreClone();
    }

private:
    TOwner& FMedia;
    TOwnedList<TFitting> FItems;
};
