#include "model/effects/UFx.h"

#include "model/effects/UFxBorder.h"
#include "model/effects/UFxColorAdjustment.h"
#include "model/effects/UFxDropShadow.h"
#include "model/effects/UFxMask.h"
#include "model/effects/UFxRemoveColor.h"

std::unique_ptr<TFx> TFx::CreateClass(TFxType fxType) {
    switch (fxType) {
        case fxBorder: return std::make_unique<TFxBorder>();
        case fxMask: return std::make_unique<TFxMask>();
        case fxRemoveColor: return std::make_unique<TFxRemoveColor>();
        case fxColorAdjustment: return std::make_unique<TFxColorAdjustment>();
        case fxDropShadow: return std::make_unique<TFxDropShadow>();
        default: return nullptr;
    }
}

void TFx::Assign(const TFx& source) {
    // The document holds every setting exactly, so no kind needs to list them once more.
    if (source.FType == FType) Open(source.Save());
}

void TFx::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
}

TDocument TFx::Save() const {
    return {{"_type", FType}, {"Enabled", Enabled}};
}

void TFx::Apply(const TMatrix&, TPicture&) const {}
