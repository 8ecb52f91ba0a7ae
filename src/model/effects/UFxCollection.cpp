#include "model/effects/UFxCollection.h"

#include <algorithm>

#include "model/items/UVRenderingParams.h"

namespace {

bool ChangesPicture(const std::unique_ptr<TFx>& fx) {
    return fx->Enabled && fx->RequestRenderTarget();
}

}  // namespace

TFx& TFxCollection::Add(TFxType fxType) {
    const auto place = std::ranges::upper_bound(FItems, fxType, {}, &TFx::FxType);
    return **FItems.insert(place, TFx::CreateClass(fxType));
}

TFx* TFxCollection::Item(TFxType fxType) const {
    const auto found = std::ranges::find(FItems, fxType, &TFx::FxType);
    return found == FItems.end() ? nullptr : found->get();
}

void TFxCollection::Assign(const TFxCollection& source) {
    for (const auto& fx : source.FItems) {
        if (TFx* own = Item(fx->FxType())) own->Assign(*fx);
    }
}

void TFxCollection::Open(const TArray& array) {
    for (const TValue& element : array) {
        const TDocument& doc = element.AsDocument();
        if (TFx* fx = Item(EnumFromOrdinal(doc["_type"].ToInteger(), fxDropShadow, fxNone))) fx->Open(doc);
    }
}

TArray TFxCollection::Save() const {
    TArray array;
    array.reserve(FItems.size());
    for (const auto& fx : FItems) array.push_back(fx->Save());
    return array;
}

bool TFxCollection::RequestRenderTarget() const {
    return RenderingParams().Effects() && std::ranges::any_of(FItems, ChangesPicture);
}

void TFxCollection::Apply(const TMatrix& view, TPicture& picture) const {
    for (const auto& fx : FItems) {
        if (ChangesPicture(fx)) fx->Apply(view, picture);
    }
}
