#include "UBenchWitness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UError.h"
#include "recorder/encoding/UVWorkerManager.h"
#include "recorder/settings/UVConfig.h"

namespace {

constexpr int kRecordSeconds = 25;
// The witness starts before the recorder and ends after it, so that it sees every flash that the recording holds.
constexpr int kWitnessSeconds = kRecordSeconds + 6;
constexpr int kFlashPeriodMs = 2000;
constexpr int kFlashMs = 300;
// Each flash comes this much later within a frame than the one before, so that over a run the flashes fall at every
// place within the frames of both recorders, and a frame's worth of sampling averages out to half a frame.
constexpr int kFlashPhaseStepMs = 7;
constexpr int kFramesPerSecond = 30;
constexpr int kComputerSoundHz = 1000;
constexpr int kMicrophoneHz = 400;
constexpr const char* kMicrophone = "Microphone";
// A flash and its tone belong together when they are this close; flashes are two seconds apart.
constexpr double kMatchSeconds = 0.5;

QString OutFile(const QString& folder, const QString& name) {
    return folder + "/Out/" + name;
}

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        throw EError(QString("%1 failed: %2").arg(program, QString::fromUtf8(process.readAllStandardError())));
    }
    return process.readAllStandardOutput();
}

QString PaCtl(const QStringList& arguments) {
    return QString::fromUtf8(Run("pactl", arguments)).trimmed();
}

/// A private sound server with speakers and a microphone in a room of its own, named by PULSE_SERVER while it lives.
class TSoundServer {
public:
    TSoundServer()
        : FServer(QStringList{"env", "PULSE_RUNTIME_PATH=" + FFolder.path(), "PULSE_STATE_PATH=" + FFolder.path(),
                              "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                              "--realtime=no", "--disable-shm=yes", "--load",
                              "module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0 socket=" +
                                  FFolder.filePath("native")}) {
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(FFolder.filePath("native")));
        const auto isReady = [] {
            QProcess info;
            info.start("pactl", {"info"});
            return info.waitForFinished(-1) && info.exitCode() == 0;
        };
        for (int attempt = 0; attempt < 100 && !isReady(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Without rewinds, a sink does not render seconds ahead of its listeners.
        for (const char* sink : {"speakers", "room"}) {
            PaCtl({"load-module", "module-null-sink", QString("sink_name=") + sink, "rate=48000", "norewinds=1"});
        }
        PaCtl({"set-default-sink", "speakers"});
        PaCtl({"load-module", "module-remap-source", "master=room.monitor", "source_name=microphone",
               QString("source_properties=\"device.description='%1'\"").arg(kMicrophone)});
    }
    ~TSoundServer() { qunsetenv("PULSE_SERVER"); }

private:
    QTemporaryDir FFolder;
    TRunning FServer;
};

/// Changes in one stream of a file, in seconds on the wall clock.
using TMoments = std::vector<double>;

/// Where the decoded sound of the stream begins: its first decoded frame, which need not be its first packet, as a WMA
/// decoder makes nothing of its first two.
double StartTime(const QString& file, const QString& stream) {
    const QByteArray times =
        Run("ffprobe", {"-v", "error", "-select_streams", stream, "-read_intervals", "%+1", "-show_entries",
                        "frame=best_effort_timestamp_time", "-of", "csv=p=0", file})
            .trimmed();
    return times.left(times.indexOf('\n')).split(',').first().toDouble();
}

/// When each tone begins, after a rest of at least half a period.
TMoments Onsets(const QString& file, const QString& stream, double zero) {
    const QByteArray bytes = Run(
        "ffmpeg", {"-v", "error", "-i", file, "-map", "0:" + stream, "-ac", "1", "-ar", "48000", "-f", "f32le", "-"});
    const auto* samples = reinterpret_cast<const float*>(bytes.data());
    const qsizetype count = bytes.size() / static_cast<qsizetype>(sizeof(float));
    const double start = zero + StartTime(file, stream);
    TMoments onsets;
    qsizetype quiet = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(samples[i]) < 0.1f) {
            ++quiet;
            continue;
        }
        if (quiet > 48 * kFlashPeriodMs / 4) onsets.push_back(start + static_cast<double>(i) / 48'000);
        quiet = 0;
    }
    return onsets;
}

/// Where a reader counts the recorded file from, in seconds of the file: its first picture, else its sound.
double ReaderStart(const QString& file) {
    const QByteArray starts =
        Run("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,start_time", "-of", "csv=p=0", file});
    double sound = 0;
    for (const QByteArray& line : starts.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() < 2) continue;
        if (fields[0] == "video") return fields[1].toDouble();
        if (fields[0] == "audio") sound = fields[1].toDouble();
    }
    return sound;
}

/// When the picture turns light.
TMoments Flashes(const QString& file, double zero) {
    QString movie = file;
    movie.replace(':', "\\\\:");
    const QByteArray lines =
        Run("ffprobe", {"-v", "error", "-f", "lavfi", "movie=" + movie + ",signalstats", "-show_entries",
                        "frame=best_effort_timestamp_time:frame_tags=lavfi.signalstats.YAVG", "-of", "csv=p=0"});
    TMoments flashes;
    bool wasLight = true;
    for (const QByteArray& line : lines.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 2) continue;
        const bool isLight = fields[1].toDouble() > 128;
        if (isLight && !wasLight) flashes.push_back(zero + fields[0].toDouble());
        wasLight = isLight;
    }
    return flashes;
}

/// The moment nearest to `at`, when it is near enough.
std::optional<double> Near(const TMoments& moments, double at) {
    std::optional<double> nearest;
    for (const double moment : moments) {
        if (std::abs(moment - at) < kMatchSeconds && (!nearest || std::abs(moment - at) < std::abs(*nearest - at))) {
            nearest = moment;
        }
    }
    return nearest;
}

/// When each white screen reached the X server, as the marker noted it: midway between asking for it and the server's
/// answer that it had it, a millisecond or two apart.
TMoments Painted(const QString& folder) {
    QFile file(OutFile(folder, "Painted.txt"));
    if (!file.open(QIODevice::ReadOnly)) throw EError("The marker noted no flash.");
    TMoments painted;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2) painted.push_back((fields[0].toDouble() + fields[1].toDouble()) / 2);
    }
    return painted;
}

/// How long after the screen was painted a recorder's flash comes, on average over the flashes it saw, less half of
/// its frame: a picture grabbed at a fixed rate sees a change up to a frame after it, half a frame on average.
double FlashLateness(const TMoments& flashes, const TMoments& painted) {
    double sum = 0;
    int count = 0;
    for (const double paint : painted) {
        if (const auto flash = Near(flashes, paint)) {
            sum += *flash - paint;
            ++count;
        }
    }
    if (count == 0) throw EError("No recorder saw a flash that the marker painted.");
    return 1000 * sum / count - 500.0 / kFramesPerSecond;
}

/// What one run found, in milliseconds averaged over the flashes that both saw.
struct TOffsets {
    /// Each sound's time after its flash in the recording, less the same in the witness.
    double ComputerSound = 0;
    double Microphone = 0;
    /// The microphone's tone after the computer sound's in the recording, less the same in the witness.
    double Between = 0;
    /// The recording's flash, and each sound's tone, less the witness's, on the wall clock.
    double Picture = 0;
    double ComputerSoundClock = 0;
    double MicrophoneClock = 0;
    int Flashes = 0;
};

struct TSeen {
    TMoments Flashes, ComputerSound, Microphone;
};

TOffsets Compare(const TSeen& recorded, const TSeen& witnessed) {
    TOffsets sums;
    for (const double flash : witnessed.Flashes) {
        const auto recordedFlash = Near(recorded.Flashes, flash);
        const auto tones = std::array{Near(recorded.ComputerSound, flash), Near(recorded.Microphone, flash),
                                      Near(witnessed.ComputerSound, flash), Near(witnessed.Microphone, flash)};
        if (!recordedFlash || std::ranges::any_of(tones, [](const auto& tone) { return !tone; })) continue;
        const auto afterFlash = [&](int recordedTone, int witnessedTone) {
            return 1000 * ((*tones[recordedTone] - *recordedFlash) - (*tones[witnessedTone] - flash));
        };
        sums.ComputerSound += afterFlash(0, 2);
        sums.Microphone += afterFlash(1, 3);
        sums.Between += 1000 * ((*tones[1] - *tones[0]) - (*tones[3] - *tones[2]));
        sums.Picture += 1000 * (*recordedFlash - flash);
        sums.ComputerSoundClock += 1000 * (*tones[0] - *tones[2]);
        sums.MicrophoneClock += 1000 * (*tones[1] - *tones[3]);
        ++sums.Flashes;
    }
    if (sums.Flashes == 0) throw EError("The recording and the witness saw no flash together.");
    for (double* sum : {&sums.ComputerSound, &sums.Microphone, &sums.Between, &sums.Picture, &sums.ComputerSoundClock,
                        &sums.MicrophoneClock}) {
        *sum /= sums.Flashes;
    }
    return sums;
}

/// The picture and both sounds, as ffmpeg records them with the wall clock's time stamps.
QProcess& StartWitness(QProcess& witness, const QString& display, const QString& file) {
    const QString seconds = QString::number(kWitnessSeconds);
    // Matroska keeps the time stamps to the millisecond, where NUT would round the pictures' to their frame rate.
    const QString pulse = QString("-t %1 -f pulse -fragment_size 3840 -i").arg(seconds);
    QStringList arguments = QString("-v error -y -t %1 -f x11grab -framerate %2 -video_size 320x240 -i")
                                .arg(seconds)
                                .arg(kFramesPerSecond)
                                .split(' ');
    arguments << display + "+0,0";
    arguments << pulse.split(' ') << "speakers.monitor" << pulse.split(' ') << "microphone";
    // Without passthrough, ffmpeg moves each picture onto its output's grid of frames, and with the sound inputs beside
    // it a flash came 43 to 59 ms after the paint on average; with it, some 17 ms, half a frame, as a grab's should.
    arguments << QString(
                     "-map 0:v -map 1:a -map 2:a -copyts -fps_mode passthrough -c:v ffv1 -pix_fmt gray -c:a "
                     "pcm_f32le -f matroska")
                     .split(' ');
    witness.start("ffmpeg", arguments << file);
    if (!witness.waitForStarted()) throw EError("ffmpeg did not start.");
    return witness;
}

double WallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// A black screen that turns white while both tones play, every two seconds. It notes on the wall clock when each
/// white screen was asked for and when the X server had it, which is when the screen truly changed.
class TMarker : public QRasterWindow {
public:
    explicit TMarker(const QString& paintedFile) : FPainted(paintedFile) {
        if (!FPainted.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EError("The marker cannot note its flashes.");
        FTimer.setTimerType(Qt::PreciseTimer);
        FTimer.callOnTimeout([this] { Toggle(); });
        FTimer.start(kFlashPeriodMs);
    }
    ~TMarker() override {
        for (const QString& tone : FTones) PaCtl({"unload-module", tone});
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) return QRasterWindow::event(event);
        const double asked = WallClock();
        // The window paints and hands its pixels to the X server while it handles the request.
        const bool handled = QRasterWindow::event(event);
        QGuiApplication::sync();
        if (FIsLight && !std::exchange(FIsNoted, true)) {
            FPainted.write(QString("%1 %2\n").arg(asked, 0, 'f', 6).arg(WallClock(), 0, 'f', 6).toUtf8());
            FPainted.flush();
        }
        return handled;
    }

private:
    void Toggle() {
        FIsLight = !FIsLight;
        FIsNoted = false;
        update();
        if (FIsLight) {
            FTones = {
                PaCtl({"load-module", "module-sine", "sink=speakers", QString("frequency=%1").arg(kComputerSoundHz)}),
                PaCtl({"load-module", "module-sine", "sink=room", QString("frequency=%1").arg(kMicrophoneHz)})};
        } else {
            for (const QString& tone : std::exchange(FTones, {})) PaCtl({"unload-module", tone});
        }
        FTimer.start(FIsLight ? kFlashMs : kFlashPeriodMs - kFlashMs + kFlashPhaseStepMs);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect({}, size()), FIsLight ? Qt::white : Qt::black);
    }

    QFile FPainted;
    bool FIsLight = false;
    bool FIsNoted = false;
    QStringList FTones;
    QTimer FTimer;
};

QString Figures(const std::vector<double>& values) {
    QStringList texts;
    for (const double value : values) texts += QString::number(value, 'f', 1);
    return texts.join(", ");
}

}  // namespace

std::vector<TBenchRow> WitnessRows(const TBenchSettings& settings) {
    std::optional<TRunning> server;
    const QString display = StartDisplay(server);
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", display.toUtf8());
    const TSoundServer sound;
    // Against the witness: the recording, and a second witness beside the first, which shows how far two ffmpegs
    // recording the same disagree, each stream taking its error from its own first packets.
    std::vector<TOffsets> recordings, witnesses;
    std::vector<double> lateness, witnessLateness;
    for (int run = 0; run < settings.Runs; ++run) {
        const TRunning marker(QStringList{settings.Program, "--marker", "1", "--folder", settings.Folder});
        const QString witnessed = OutFile(settings.Folder, "Witness.mkv");
        const QString witnessedAgain = OutFile(settings.Folder, "Witness2.mkv");
        QProcess witness, secondWitness;
        StartWitness(witness, display, witnessed);
        StartWitness(secondWitness, display, witnessedAgain);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        RunProgram(settings.Program, {"--record-sounds", QString::number(kRecordSeconds), "--folder", settings.Folder},
                   true);
        for (QProcess* process : {&witness, &secondWitness}) {
            if (!process->waitForFinished(kWitnessSeconds * 2000) || process->exitCode() != 0) {
                throw EError("ffmpeg failed: " + QString::fromUtf8(process->readAllStandardError()));
            }
        }

        QFile zeroFile(OutFile(settings.Folder, "Zero.txt"));
        bool isNumber = false;
        const double zero = zeroFile.open(QIODevice::ReadOnly) ? zeroFile.readAll().toDouble(&isNumber) : 0;
        if (!isNumber) throw EError("The recording left no start.");
        const QString video = OutFile(settings.Folder, "Timed.wmv"), voice = OutFile(settings.Folder, "Timed.flac");
        // Each recorded file counts from where a reader begins it.
        const double videoZero = zero - ReaderStart(video), voiceZero = zero - ReaderStart(voice);
        const TSeen recorded{Flashes(video, videoZero), Onsets(video, "a:0", videoZero),
                             Onsets(voice, "a:0", voiceZero)};
        const auto seenBy = [](const QString& file) {
            return TSeen{Flashes(file, 0), Onsets(file, "a:0", 0), Onsets(file, "a:1", 0)};
        };
        const TSeen seen = seenBy(witnessed);
        const TOffsets& offsets = recordings.emplace_back(Compare(recorded, seen));
        const TOffsets& again = witnesses.emplace_back(Compare(seenBy(witnessedAgain), seen));
        const TMoments painted = Painted(settings.Folder);
        lateness.push_back(FlashLateness(recorded.Flashes, painted));
        witnessLateness.push_back(FlashLateness(seen.Flashes, painted));
        std::printf(
            "run %d: %d flashes; after the flash: computer sound %.1f ms, microphone %.1f ms; between %.1f ms; "
            "on the wall clock: picture %.1f ms, computer sound %.1f ms, microphone %.1f ms; the flash after its "
            "paint, less half a frame: recording %.1f ms, witness %.1f ms; the second witness: between %.1f ms, "
            "computer sound %.1f ms, microphone %.1f ms\n",
            run + 1, offsets.Flashes, offsets.ComputerSound, offsets.Microphone, offsets.Between, offsets.Picture,
            offsets.ComputerSoundClock, offsets.MicrophoneClock, lateness.back(), witnessLateness.back(), again.Between,
            again.ComputerSoundClock, again.MicrophoneClock);
    }
    oldDisplay.isNull() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", oldDisplay);
    const auto each = [](const std::vector<TOffsets>& runs, double TOffsets::*field) {
        std::vector<double> values;
        for (const TOffsets& offsets : runs) values.push_back(offsets.*field);
        return values;
    };
    const auto row = [&](const char* work, const char* against, double TOffsets::*field, double target) {
        std::vector<double> sizes;
        for (const double value : each(recordings, field)) sizes.push_back(std::abs(value));
        return TBenchRow{.Work = work,
                         .Against = against,
                         .Ratio = Median(sizes),
                         .Target = target,
                         .Unit = "ms",
                         .Note = "each run: " + Figures(each(recordings, field)) +
                                 "; a second ffmpeg beside the first: " + Figures(each(witnesses, field))};
    };
    std::vector<double> latenessSizes;
    for (const double value : lateness) latenessSizes.push_back(std::abs(value));
    return {row("a 25 s recording of a marker, computer sound after the flash", "ffmpeg as the witness",
                &TOffsets::ComputerSound, 15),
            row("the same, the microphone after the flash", "ffmpeg as the witness", &TOffsets::Microphone, 15),
            row("the same, the microphone after the computer sound", "ffmpeg as the witness", &TOffsets::Between, 10),
            // Each recorder sees a flash up to a frame after it was painted, which averages out over the flashes.
            row("the same, the flash on the wall clock", "ffmpeg as the witness", &TOffsets::Picture, 15),
            TBenchRow{.Work = "the same, the flash after the marker painted it, less half a frame",
                      .Against = "the marker's paint",
                      .Ratio = Median(latenessSizes),
                      .Target = 15,
                      .Unit = "ms",
                      .Note = "each run: " + Figures(lateness) + "; the witness's: " + Figures(witnessLateness)},
            row("the same, the computer sound on the wall clock", "ffmpeg as the witness",
                &TOffsets::ComputerSoundClock, 15),
            row("the same, the microphone on the wall clock", "ffmpeg as the witness", &TOffsets::MicrophoneClock, 15)};
}

void RecordWithSoundsOnDisplay(const QString& folder, int seconds) {
    using namespace recorder;
    TVConfig& config = VConfig();
    config.RecordMicrophone = config.RecordComputerSound = true;
    config.RecordMicrophoneDevice = kMicrophone;
    config.RecordDesktopCursors = false;
    config.RecordDesktopFrameRate = kFramesPerSecond;
    WASMicrophoneRecorder().SetDeviceName(kMicrophone);
    TVWorkerManager& manager = VWorkerManager();
    const QScreen& screen = *QGuiApplication::primaryScreen();
    manager.SetRect({QPoint(), screen.geometry().size() * screen.devicePixelRatio()});
    if (!manager.Initialize() || !manager.Start()) throw EError(manager.LastError());
    // The session's clock starts as the call returns.
    const double zero = WallClock();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    if (!manager.Stop()) throw EError(manager.LastError());

    const QStringList files = manager.Sessions().Items().Last()->Files;
    for (const auto& [suffix, name] : {std::pair{".wmv", "Timed.wmv"}, {".flac", "Timed.flac"}}) {
        const QStringList found = files.filter(suffix);
        QFile::remove(OutFile(folder, name));
        if (found.size() != 1 || !QFile::rename(found.front(), OutFile(folder, name))) {
            throw EError(QString("The recording left no %1 file.").arg(suffix));
        }
    }
    QFile result(OutFile(folder, "Zero.txt"));
    if (!result.open(QIODevice::WriteOnly) || result.write(QByteArray::number(zero, 'f', 6)) < 0) {
        throw EError("The start could not be written.");
    }
}

void MarkOnDisplay(const QString& folder) {
    TMarker marker(OutFile(folder, "Painted.txt"));
    marker.setGeometry(QGuiApplication::primaryScreen()->geometry());
    marker.show();
    QGuiApplication::exec();
}
