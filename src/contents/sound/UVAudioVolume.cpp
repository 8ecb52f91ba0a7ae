#include "contents/sound/UVAudioVolume.h"

#include <algorithm>

float TVAudioVolume::Gain(float time, float duration) const {
    const auto fadeIn = static_cast<float>(FadeIn ? FadeInDuration.Get() : 0);
    const auto fadeOut = static_cast<float>(FadeOut ? FadeOutDuration.Get() : 0);
    // Either side of the span, as the end of a block can be, the fades give silence.
    if (fadeIn > 0 && time < fadeIn) return Volume * std::max(time, 0.f) / fadeIn;
    if (fadeOut > 0 && time > duration - fadeOut) return Volume * std::max(duration - time, 0.f) / fadeOut;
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
