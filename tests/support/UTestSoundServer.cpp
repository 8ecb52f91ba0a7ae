#include "support/UTestSoundServer.h"

#include "platform/base/UError.h"
#include "support/UTestWait.h"

namespace {

constexpr const char* kSpeakers = "speakers";

// With rewinds, an idle sink renders two seconds ahead, and a new listener waits that long for its first samples.
void AddSink(const QString& name, int sampleRate, int channels) {
    PaCtl({"load-module", "module-null-sink", "sink_name=" + name, QString("rate=%1").arg(sampleRate),
           QString("channels=%1").arg(channels), "norewinds=1"});
}

}  // namespace

TTestSoundServer::TTestSoundServer() {
    const QString socket = FFolder.filePath("native");
    FServer.emplace(
        "env", QStringList{"PULSE_RUNTIME_PATH=" + FFolder.path(), "PULSE_STATE_PATH=" + FFolder.path(), "pulseaudio",
                           "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
                           "--high-priority=no", "--disable-shm=yes", "--load",
                           "module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0 socket=" + socket});
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    if (!WaitUntil([&] { return QFile::exists(socket) && TryTool("pactl", {"info"}).ExitCode == 0; })) {
        throw EError("The sound server did not start.");
    }
    AddSink(kSpeakers, 48'000, 2);
    PaCtl({"set-default-sink", kSpeakers});
    AddMicrophone(kMicrophone);
}

TTestSoundServer::~TTestSoundServer() {
    qunsetenv("PULSE_SERVER");
}

void TTestSoundServer::AddMicrophone(const QString& name, int sampleRate, int channels) {
    const QString sink = QString("room%1").arg(FMicrophoneSinks.size());
    AddSink(sink, sampleRate, channels);
    FMicrophoneSources[name] =
        PaCtl({"load-module", "module-remap-source", QString("master=%1.monitor").arg(sink),
               "source_name=microphone_" + sink, QString("source_properties=\"device.description='%1'\"").arg(name)});
    FMicrophoneSinks[name] = sink;
}

void TTestSoundServer::AddMicrophoneBySpeakers(const QString& name) {
    // Each device of the chain passes the sound on a fragment later.
    PaCtl({"load-module", "module-remap-source", QString("master=%1.monitor").arg(kSpeakers),
           "source_name=speakers_in_the_room"});
    PaCtl({"load-module", "module-remap-source", "master=speakers_in_the_room", "source_name=microphone_by_speakers",
           QString("source_properties=\"device.description='%1'\"").arg(name)});
    FMicrophoneSinks[name] = kSpeakers;
}

void TTestSoundServer::UnplugMicrophone(const QString& name) {
    PaCtl({"unload-module", FMicrophoneSources.at(name)});
    FMicrophoneSources.erase(name);
}

void TTestSoundServer::PlayIntoMicrophone(int frequency, const QString& name) {
    Play(FMicrophoneSinks.at(name), frequency);
}

void TTestSoundServer::PlayIntoSpeakers(int frequency) {
    Play(kSpeakers, frequency);
}

void TTestSoundServer::Play(const QString& sink, int frequency) {
    QString& tone = FTones[sink];
    if (!tone.isEmpty()) PaCtl({"unload-module", tone});
    tone = PaCtl({"load-module", "module-sine", "sink=" + sink, QString("frequency=%1").arg(frequency)});
}

void TTestSoundServer::StopTones() {
    for (const auto& [sink, tone] : std::exchange(FTones, {})) PaCtl({"unload-module", tone});
}

QString PaCtl(const QStringList& arguments) {
    return QString::fromUtf8(RunTool("pactl", arguments)).trimmed();
}
