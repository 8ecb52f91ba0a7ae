// Text to speech: the installed voices, speaking aloud for a preview, and rendering a text into a wave file.
#pragma once

#include <QStringList>
#include <memory>

#include "platform/base/UEvent.h"
#include "platform/sound/USpeechEngine.h"

class TSpeechPlayer;

/// Belongs to the main thread, which also gets its events.
class TVTTS {
public:
    static bool IsAvailable();
    /// The descriptions of the installed voices.
    static QStringList GetVoices();

    /// Starts with the default voice.
    TVTTS();
    /// Stops speaking without raising `OnEndStream`.
    ~TVTTS();

    const QString& SelectedVoice() const { return FVoice.Description; }
    /// A description that no voice has changes nothing.
    void SetSelectedVoice(const QString& value);

    /// Cuts off what is being spoken and returns at once. False for a blank text, and with `LastError` when there is
    /// no voice or no sound output.
    bool Speak(const QString& text);
    void Stop();
    bool IsSpeaking() const { return FPlayer != nullptr; }

    /// Writes 48 kHz, 16-bit mono, and raises no events. False for a blank text, and with `LastError` when the text
    /// cannot be spoken or the file cannot be written; no part of a file is left then.
    bool Convert(const QString& text, const QString& filename);

    const QString& LastError() const { return FLastError; }

    /// Raised inside `Speak`.
    TEvent<> OnStartStream;
    /// The position and length, in UTF-16 code units, of the word that is being heard.
    TEvent<int, int> OnWord;
    /// Raised once for each start: when the last word has been heard, or inside the call that cuts it off.
    TEvent<> OnEndStream;

private:
    bool Fail(const QString& error);

    TVoice FVoice;
    std::unique_ptr<TSpeechPlayer> FPlayer;
    QString FLastError;
};
