#include "model/effects/UFxColorAdjustment.h"

#include "platform/drawing/UImageEffects.h"

void TFxColorAdjustment::Init() {
    Brightness = 0;
    Contrast = 0;
    Saturation = 0.5f;
}

void TFxColorAdjustment::Open(const TDocument& doc) {
    TFx::Open(doc);
    Brightness = doc["Brightness"].ToSingle();
    Contrast = doc["Contrast"].ToSingle();
    Saturation = doc["Saturation"].ToSingle();
}

TDocument TFxColorAdjustment::Save() const {
    TDocument doc = TFx::Save();
    doc.Set("Brightness", Brightness);
    doc.Set("Contrast", Contrast);
    doc.Set("Saturation", Saturation);
    return doc;
}

void TFxColorAdjustment::Apply(const TMatrix&, TPicture& picture) const {
    picture = AdjustBrightness(picture, Brightness);
    picture = AdjustContrast(picture, Contrast);
    picture = AdjustSaturation(picture, Saturation);
}
