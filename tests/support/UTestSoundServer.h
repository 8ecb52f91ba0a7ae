// A private PulseAudio with speakers and a microphone, which serves this process and its children while it lives.
#pragma once

#include <QTemporaryDir>
#include <map>
#include <optional>

#include "support/UTestProcess.h"

/// Both devices start as stereo at 48 kHz. Nothing played into one is heard in the other.
class TTestSoundServer {
public:
    /// The name the microphone is listed by.
    static constexpr const char* kMicrophone = "Test Microphone";
    /// Of full scale.
    static constexpr float kToneAmplitude = 0.5f;

    TTestSoundServer();
    ~TTestSoundServer();

    /// Plugs in another microphone, listed after the others.
    void AddMicrophone(const QString& name, int sampleRate = 48'000, int channels = 2);
    /// Plugs in a microphone beside the speakers: it hears what the computer plays, at the moment the computer's own
    /// sound has it, but it passes the sound on later, as a microphone in a chain of devices does.
    void AddMicrophoneBySpeakers(const QString& name);
    /// Takes the microphone away, leaving the rest of the server as it is. Its tone plays on where nothing hears it.
    void UnplugMicrophone(const QString& name = kMicrophone);

    /// A sine that is sounding when the call returns, and lasts until it is replaced or `StopTones` is called.
    void PlayIntoMicrophone(int frequency, const QString& name = kMicrophone);
    /// The same through the default output: the computer's own sound.
    void PlayIntoSpeakers(int frequency);
    void StopTones();

    /// Ends the server early, as a crash would.
    void Stop() { FServer.reset(); }

private:
    void Play(const QString& sink, int frequency);

    QTemporaryDir FFolder;
    std::optional<TChildProcess> FServer;
    /// The sink that feeds each microphone.
    std::map<QString, QString> FMicrophoneSinks;
    /// The module that makes each microphone.
    std::map<QString, QString> FMicrophoneSources;
    /// The module that plays into each sink.
    std::map<QString, QString> FTones;
};

/// Asks or tells the running server: `PaCtl({"get-sink-volume", "@DEFAULT_SINK@"})`.
QString PaCtl(const QStringList& arguments);
