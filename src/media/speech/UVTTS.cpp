#include "media/speech/UVTTS.h"

#include <QFile>
#include <algorithm>

#include "media/speech/USpeechPlayer.h"
#include "platform/mp4/UAudioEncoder.h"
#include "platform/mp4/UMuxer.h"

namespace {

constexpr int kWaveSampleRate = 48'000;
constexpr std::size_t kSamplesPerWrite = 16'384;
constexpr const char* kNoVoice = "The voice could not speak the text";

bool IsBlank(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return character < u' ' || character.isSpace(); });
}

void WriteWave(const QString& filename, std::span<const std::int16_t> samples) {
    TMuxer muxer(filename, "wav");
    TAudioEncoder& encoder = muxer.Add<TAudioEncoder>(TAudioEncoding{
        .Codec = AV_CODEC_ID_PCM_S16LE, .Feed = SpeechFormat(), .SampleRate = kWaveSampleRate, .Channels = 1});
    muxer.OpenFile();
    try {
        TFFmpegOptions options;
        muxer.WriteHeader(options);
        for (std::size_t at = 0; at < samples.size(); at += kSamplesPerWrite) {
            encoder.Write(&samples[at], static_cast<int>(std::min(kSamplesPerWrite, samples.size() - at)));
        }
        muxer.Finish();
    } catch (const EEncodeError&) {
        QFile::remove(filename);
        throw;
    }
}

}  // namespace

bool TVTTS::IsAvailable() {
    return !SpeechVoices().empty();
}

QStringList TVTTS::GetVoices() {
    QStringList descriptions;
    for (const TVoice& voice : SpeechVoices()) descriptions += voice.Description;
    return descriptions;
}

TVTTS::TVTTS() : FVoice(IsAvailable() ? SpeechVoices().front() : TVoice()) {}

TVTTS::~TVTTS() = default;

void TVTTS::SetSelectedVoice(const QString& value) {
    const auto voice = std::ranges::find(SpeechVoices(), value, &TVoice::Description);
    if (voice != SpeechVoices().end()) FVoice = *voice;
}

bool TVTTS::Speak(const QString& text) {
    FLastError.clear();
    if (IsBlank(text)) return false;
    if (!IsAvailable()) return Fail(kNoVoice);
    Stop();

    auto player = std::make_unique<TSpeechPlayer>();
    player->OnWord = [this](const TSpokenWord& word) { OnWord(word.Position, word.Length); };
    player->OnEnd = [this] { Stop(); };
    if (!player->Start(FVoice, text)) return Fail("Could not open the sound output");
    FPlayer = std::move(player);
    OnStartStream();
    return true;
}

void TVTTS::Stop() {
    if (!IsSpeaking()) return;
    FPlayer.reset();
    OnEndStream();
}

bool TVTTS::Convert(const QString& text, const QString& filename) {
    FLastError.clear();
    if (IsBlank(text)) return false;
    const TSpeech speech = Synthesize(FVoice, text);
    if (speech.Samples.empty()) return Fail(kNoVoice);
    return TryEncoding(FLastError, [&] { WriteWave(filename, speech.Samples); });
}

bool TVTTS::Fail(const QString& error) {
    FLastError = error;
    return false;
}
