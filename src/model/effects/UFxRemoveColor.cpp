#include "model/effects/UFxRemoveColor.h"

#include "platform/drawing/UImageEffects.h"

void TFxRemoveColor::Init() {
    Color = MakeColor(0, 255, 0);
    Tolerance = 0.5f;
}

void TFxRemoveColor::Open(const TDocument& doc) {
    TFx::Open(doc);
    Color = doc["Color"].ToInteger();
    Tolerance = doc["Tolerance"].ToSingle();
}

TDocument TFxRemoveColor::Save() const {
    TDocument doc = TFx::Save();
    doc.Set("Color", Color);
    doc.Set("Tolerance", Tolerance);
    return doc;
}

void TFxRemoveColor::Apply(const TMatrix&, TPicture& picture) const {
    picture = ChromaKey(picture, Color, Tolerance);
}
