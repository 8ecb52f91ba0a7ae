#include "contents/sound/UVAudioVolume.h"

#include "support/UTestSupport.h"

TEST(AudioVolume, FadesLinearlyAndTheFadeInWinsAnOverlap) {
    const struct {
        TVAudioVolume volume;
        float time, duration, gain;
    } cases[] = {
        {{.Volume = 2}, 50, 10'000, 1},
        {{.Volume = 2}, 5000, 10'000, 2},
        {{.Volume = 2}, 9975, 10'000, 0.5f},
        {{}, 90, 120, 0.9f},
        {{.FadeIn = false}, 0, 1000, 1},
        {{.FadeOut = false}, 999, 1000, 1},
        {{.FadeInDuration = 0, .FadeOutDuration = 0}, 0, 0, 1},
    };
    for (const auto& [volume, time, duration, gain] : cases) EXPECT_FLOAT_EQ(volume.Gain(time, duration), gain) << time;
}

TEST(AudioVolume, AbsentKeysReadAsSilence) {
    TVAudioVolume volume;
    volume.Open({});
    EXPECT_EQ(
        volume.Save(),
        (TDocument{
            {"Volume", 0.0}, {"FadeIn", false}, {"FadeInDuration", 0}, {"FadeOut", false}, {"FadeOutDuration", 0}}));
}
