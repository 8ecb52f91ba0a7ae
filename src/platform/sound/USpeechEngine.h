// Turning text into samples of speech. Any thread may call; the engine serves one at a time.
#pragma once

#include <QString>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "platform/sound/USoundFormat.h"

struct TVoice {
    QString Description;
    QByteArray Id;
};

struct TSpokenWord {
    /// Where the word stands in the text, in UTF-16 code units.
    int Position = 0;
    int Length = 0;
    /// Where it starts in the sound.
    std::size_t Sample = 0;
};

struct TSpeech {
    std::vector<std::int16_t> Samples;
    std::vector<TSpokenWord> Words;
};

/// The default voice comes first. Empty when the engine cannot start.
const std::vector<TVoice>& SpeechVoices();

/// One channel of 16 bits, the same for every voice.
TSoundFormat SpeechFormat();

/// The text is read as it stands: nothing in it is markup. No samples when the voice cannot speak.
TSpeech Synthesize(const TVoice& voice, const QString& text, const std::stop_token& stop = {});
