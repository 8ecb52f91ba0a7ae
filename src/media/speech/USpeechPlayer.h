// Speaking one text aloud, and telling the main thread how far the voice has got.
#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "media/output/USDLAudio.h"
#include "platform/sound/USpeechEngine.h"

/// Falls silent when it is destroyed, and raises nothing more. A handler may destroy it.
class TSpeechPlayer {
public:
    ~TSpeechPlayer() { FOutput.Stop(); }

    /// Returns at once. False when there is no sound output.
    bool Start(const TVoice& voice, const QString& text);

    TEvent<const TSpokenWord&> OnWord;
    TEvent<> OnEnd;

private:
    void Fill(std::span<float> block);

    std::mutex FMutex;
    /// Silence is played until the speech is made.
    std::optional<TSpeech> FSpeech;
    // These belong to the device's thread.
    std::size_t FNextSample = 0;
    std::size_t FNextWord = 0;
    bool FHasEnded = false;

    TMainThreadInbox FInbox;
    TSDLAudio FOutput{TSDLAudio::TKind::Output};
    std::jthread FSynthesis;
};
