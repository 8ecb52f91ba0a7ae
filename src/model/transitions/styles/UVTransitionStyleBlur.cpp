#include "model/transitions/styles/UVTransitionStyleBlur.h"

#include "platform/drawing/UImageEffects.h"

void TVTransitionStyleBlur::Init() {
    Blur = 200;
    Fade = true;
}

void TVTransitionStyleBlur::Open(const TDocument& doc) {
    Blur = doc["Blur"].ToSingle();
    Fade = doc["Fade"].ToBoolean();
}

TDocument TVTransitionStyleBlur::Save() const {
    TDocument doc = TVTransitionStyle::Save();
    doc.Set("Blur", Blur);
    doc.Set("Fade", Fade);
    return doc;
}

void TVTransitionStyleBlur::Apply(const TDeviceContext&, const TMatrix&, float progress, TPicture& picture) const {
    picture = DirectionalBlur(picture, (1 - progress) * Blur, TBlurAxis::Horizontal);
}
