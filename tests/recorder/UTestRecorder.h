// A desktop with sound for recording tests: the recorder's folders, a microphone playing one tone and the speakers
// another, and ways to read back what a session wrote.
#pragma once

#include <QFileInfo>

#include "foundation/settings/UVApp.h"
#include "media/capture/UWASAudioRecorder.h"
#include "recorder/capture/URec.h"
#include "recorder/capture/UStopwatch.h"
#include "recorder/settings/UVConfig.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"

namespace recorder {

constexpr int kMicrophoneHz = 400;
constexpr int kComputerSoundHz = 1000;

/// Which of the two tones a file's sound carries.
enum class TTone { None, Microphone, ComputerSound };

inline TTone ToneOf(const QString& fileName) {
    if (ProbeStream(fileName, "audio").IsEmpty()) return TTone::None;
    std::vector<float> sound = DecodeSound(fileName);
    // The start may hold what the server passed on before the tone reached the file.
    sound.erase(sound.begin(), sound.begin() + std::min<std::ptrdiff_t>(std::ssize(sound), kTestSampleRate / 4));
    const float microphone = ToneAmplitude(sound, kMicrophoneHz);
    const float computerSound = ToneAmplitude(sound, kComputerSoundHz);
    EXPECT_TRUE(std::abs(microphone - computerSound) > 0.1f) << fileName.toStdString();
    return microphone > computerSound ? TTone::Microphone : TTone::ComputerSound;
}

inline void PrintTo(TTone tone, std::ostream* out) {
    *out << (tone == TTone::None ? "no sound" : tone == TTone::Microphone ? "microphone" : "computer sound");
}

/// The names of the files without their folder.
inline QStringList FileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) names += QFileInfo(path).fileName();
    return names;
}

/// Runs the event loop for that long.
inline void Pass(int ms) {
    const TStopwatch stopwatch;
    EXPECT_TRUE(WaitUntil([&] { return stopwatch.ElapsedMs() >= ms; }));
}

/// Returns once a capture of `source` that began after the call has ended, and so every capture before it.
inline void AwaitCapture(const TRec& source) {
    // A capture begins by setting the clock, which it moves on, and only once the capture before it has ended.
    for (int captures = 0; captures < 2; ++captures) {
        const std::int64_t clock = source.Clock();
        ASSERT_TRUE(WaitUntil([&] { return source.Clock() > clock; }));
    }
}

class TRecorderTest : public testing::Test {
protected:
    TRecorderTest() {
        VApp().Initialize(TProgram::Recorder, ScratchPath("the suite/Tolvik"));
        sound.PlayIntoMicrophone(kMicrophoneHz);
        sound.PlayIntoSpeakers(kComputerSoundHz);
    }

    /// As the main window does for its switches. A capture that a session left out still runs.
    static void OpenSounds() {
        for (TWASAudioRecorder* capture : {&WASMicrophoneRecorder(), &WASLoopbackRecorder()}) {
            ASSERT_TRUE((capture->IsOpen() || capture->Open()) && (capture->Running() || capture->Start()));
        }
    }

    TTestSoundServer sound;
};

}  // namespace recorder
