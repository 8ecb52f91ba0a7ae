#include "contents/sound/UVAudioVolume.h"

float TVAudioVolume::Gain(float time, float duration) const {
    const auto fadeIn = static_cast<float>(FadeIn ? FadeInDuration.Get() : 0);
    const auto fadeOut = static_cast<float>(FadeOut ? FadeOutDuration.Get() : 0);
    if (fadeIn > 0 && time < fadeIn) return Volume * time / fadeIn;
    if (fadeOut > 0 && time > duration - fadeOut) return Volume * (duration - time) / fadeOut;
    return Volume;
}

void TVAudioVolume::Open(const TDocument& doc) {
    Volume = doc["Volume"].ToSingle();
    FadeIn = doc["FadeIn"].ToBoolean();
    FadeInDuration = doc["FadeInDuration"].ToInteger();
    FadeOut = doc["FadeOut"].ToBoolean();
    FadeOutDuration = doc["FadeOutDuration"].ToInteger();
}

TDocument TVAudioVolume::Save() const {
    return {{"Volume", Volume.Get()},
            {"FadeIn", FadeIn.Get()},
            {"FadeInDuration", FadeInDuration.Get()},
            {"FadeOut", FadeOut.Get()},
            {"FadeOutDuration", FadeOutDuration.Get()}};
}
