#include "platform/sound/USpeechEngine.h"

#include <algorithm>
#include <mutex>
#include <string>

#include <espeak-ng/espeak_ng.h>

#include "platform/base/UNumbers.h"

namespace {

// The programs speak English.
constexpr const char* kDefaultVoice = "en";

/// A text as the engine counts it, in code points, with the UTF-16 offset of each and of the end.
struct TEngineText {
    explicit TEngineText(const QString& text) {
        int offset = 0;
        for (const char32_t code : text.toUcs4()) {
            // The engine takes some control characters for commands, and a zero for the end.
            Characters += code < ' ' && code != '\n' ? L' ' : static_cast<wchar_t>(code);
            Offsets.push_back(offset);
            offset += QChar::requiresSurrogates(code) ? 2 : 1;
        }
        Offsets.push_back(offset);
    }

    int Size() const { return static_cast<int>(Characters.size()); }
    int OffsetOf(int index) const { return Offsets[Clamp(index, 0, Size())]; }
    char32_t At(int index) const { return index >= 0 && index < Size() ? Characters[index] : U' '; }

    /// The engine reports only the first part of "O'Neil", "well-known" or "e.g.".
    int WholeWordEnd(int end) const {
        constexpr std::u32string_view kJoiners = U"'’-.";
        while (kJoiners.find(At(end)) != kJoiners.npos && QChar::isLetterOrNumber(At(end + 1))) {
            for (++end; QChar::isLetterOrNumber(At(end));) ++end;
        }
        return end;
    }

    std::wstring Characters;
    std::vector<int> Offsets;
};

struct TSynthesis {
    void AddWord(const espeak_EVENT& event) {
        const int first = event.text_position - 1;
        // A number or a symbol that is read as several words has its later ones placed inside it or just behind it.
        if (first < SpokenEnd || event.length <= 0 || QChar::isSpace(Text.At(first))) return;
        SpokenEnd = Text.WholeWordEnd(first + event.length);
        const int position = Text.OffsetOf(first);
        const auto sample = Trunc<std::size_t>(event.audio_position / 1000.0 * espeak_ng_GetSampleRate());
        Speech.Words.push_back({position, Text.OffsetOf(SpokenEnd) - position, sample});
    }

    TEngineText Text;
    std::stop_token Stop;
    TSpeech Speech;
    int SpokenEnd = 0;
};

int Receive(short* samples, int count, espeak_EVENT* events) {
    TSynthesis& synthesis = *static_cast<TSynthesis*>(events->user_data);
    if (samples) synthesis.Speech.Samples.insert(synthesis.Speech.Samples.end(), samples, samples + count);
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_WORD) synthesis.AddWord(*event);
    }
    return synthesis.Stop.stop_requested() ? 1 : 0;
}

/// The library keeps its state in globals and cannot be started twice, so it runs until the process ends.
struct TEngine {
    TEngine() {
        espeak_ng_InitializePath(nullptr);
        if (espeak_ng_Initialize(nullptr) != ENS_OK ||
            espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
            return;
        }
        espeak_SetSynthCallback(Receive);
        SampleRate = espeak_ng_GetSampleRate();
        for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
            Voices.push_back({QString::fromUtf8((*voice)->name).trimmed(), (*voice)->identifier});
        }
        if (espeak_ng_SetVoiceByName(kDefaultVoice) != ENS_OK) return;
        const QByteArray defaultId = espeak_GetCurrentVoice()->identifier;
        std::ranges::stable_partition(Voices, [&](const TVoice& voice) { return voice.Id == defaultId; });
    }

    std::mutex Mutex;
    std::vector<TVoice> Voices;
    int SampleRate = 0;
};

TEngine& Engine() {
    static TEngine engine;
    return engine;
}

}  // namespace

const std::vector<TVoice>& SpeechVoices() {
    return Engine().Voices;
}

TSoundFormat SpeechFormat() {
    return {Engine().SampleRate, 1, TSampleFormat::Int16};
}

TSpeech Synthesize(const TVoice& voice, const QString& text, const std::stop_token& stop) {
    TEngine& engine = Engine();
    const std::scoped_lock lock(engine.Mutex);
    if (engine.Voices.empty() || espeak_ng_SetVoiceByName(voice.Id.constData()) != ENS_OK) return {};

    TSynthesis synthesis{TEngineText(text), stop};
    const std::wstring& characters = synthesis.Text.Characters;
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(characters.c_str(), (characters.size() + 1) * sizeof(wchar_t), 0, POS_CHARACTER, 0,
                             espeakCHARS_WCHAR | espeakENDPAUSE, nullptr, &synthesis);
    return status == ENS_OK ? std::move(synthesis.Speech) : TSpeech();
}
