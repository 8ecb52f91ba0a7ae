// How loud a clip plays, and how its sound fades in and out.
#pragma once

#include "platform/base/UAtomicValue.h"
#include "platform/document/UDocument.h"

/// The panels change it while the audio thread reads it.
struct TVAudioVolume {
    /// 1 leaves the sound as it is and 0 silences it.
    TAtomicValue<float> Volume = 1;
    TAtomicValue<bool> FadeIn = true;
    /// Milliseconds, as is `FadeOutDuration`.
    TAtomicValue<int> FadeInDuration = 100;
    TAtomicValue<bool> FadeOut = true;
    TAtomicValue<int> FadeOutDuration = 100;

    /// The factor at `time` from the start of a clip that lasts `duration`. Where the fades overlap, the fade-in wins.
    float Gain(float time, float duration) const;

    /// Absent keys read as silence, without fades.
    void Open(const TDocument& doc);
    TDocument Save() const;
};
