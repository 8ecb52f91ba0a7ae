#include "media/speech/USpeechPlayer.h"

namespace {

constexpr float kFullScale = 32768;
// A block is heard about this many blocks after it was handed to the device.
constexpr std::size_t kBlocksInFlight = 2;

}  // namespace

bool TSpeechPlayer::Start(const TVoice& voice, const QString& text) {
    FOutput.SampleRate = SpeechFormat().SampleRate;
    FOutput.Channels = SpeechFormat().Channels;
    if (!FOutput.Open()) return false;

    FSynthesis = std::jthread([this, voice, text](const std::stop_token& stop) {
        TSpeech speech = Synthesize(voice, text, stop);
        const std::scoped_lock lock(FMutex);
        FSpeech = std::move(speech);
    });
    FOutput.SetOnCallback([this](std::span<float> block, float, float) { Fill(block); });
    FOutput.Start();
    return true;
}

void TSpeechPlayer::Fill(std::span<float> block) {
    const std::scoped_lock lock(FMutex);
    if (!FSpeech || FHasEnded) return;
    const auto& [samples, words] = *FSpeech;
    for (float& sample : block) {
        if (FNextSample < samples.size()) sample = samples[FNextSample] / kFullScale;
        ++FNextSample;
    }

    const auto isHeard = [&](std::size_t sample) { return sample + kBlocksInFlight * block.size() < FNextSample; };
    for (; FNextWord < words.size() && isHeard(words[FNextWord].Sample); ++FNextWord) {
        FInbox.Post([this, word = words[FNextWord]] { OnWord(word); });
    }
    FHasEnded = isHeard(samples.size());
    if (FHasEnded) FInbox.Post([this] { OnEnd(); });
}
