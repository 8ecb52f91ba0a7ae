#include "model/effects/UFxMask.h"

void TFxMask::Init() {
    Shape = maskCircle;
    Roundness = 20;
}

void TFxMask::Open(const TDocument& doc) {
    TFx::Open(doc);
    Shape = EnumFromOrdinal(doc["Shape"].ToInteger(), maskRoundRectangle, maskCircle);
    Roundness = doc["Roundness"].ToInteger();
}

TDocument TFxMask::Save() const {
    TDocument doc = TFx::Save();
    doc.Set("Shape", Shape);
    doc.Set("Roundness", Roundness);
    return doc;
}
