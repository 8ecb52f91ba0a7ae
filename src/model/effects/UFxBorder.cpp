#include "model/effects/UFxBorder.h"

void TFxBorder::Init() {
    Color = kWhite;
    Size = 10;
}

void TFxBorder::Open(const TDocument& doc) {
    TFx::Open(doc);
    Color = doc["Color"].ToInteger();
    Size = doc["Size"].ToInteger();
}

TDocument TFxBorder::Save() const {
    TDocument doc = TFx::Save();
    doc.Set("Color", Color);
    doc.Set("Size", Size);
    return doc;
}
