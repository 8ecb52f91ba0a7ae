#include "UBenchDisplay.h"

#include <QFile>
#include <cmath>
#include <span>
#include <thread>

#include "UBenchMovies.h"
#include "UBenchOnDisplay.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UError.h"

namespace {

constexpr int kRecordSeconds = 10;
constexpr int kRecordFrameRate = 60;
// The page scrolls by this many rows a second, as in the recordings, so that every picture differs.
constexpr int kScrollPerSecond = 120;
// The scrolling page is on the screen before the first recording starts.
constexpr int kAnimationStartMs = 3000;
// Of the device's stereo float samples at 48 kHz: a run this long below the threshold, inside the tone, is a gap.
// A 440 Hz tone passes through zero in a sample or two.
constexpr int kSoundRate = 48'000;
constexpr int kGapSamples = kSoundRate / 1000;
constexpr float kSilence = 1e-4f;
// The source's encoder lets the tone ring out in its last frames, quiet stretches and all, so the last 100 ms of sound
// are the source's own and not looked at.
constexpr int kRingOutSamples = kSoundRate / 10;
// The playhead under which the crowd movie has its 20 items in view.
constexpr float kCrowdPlayhead = 1000;

/// Sets an environment variable for the programs started while it lives.
class TEnvironment {
public:
    TEnvironment(const char* name, const QString& value) : FName(name), FOld(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~TEnvironment() { FOld.isNull() ? qunsetenv(FName) : qputenv(FName, FOld); }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    const char* FName;
    QByteArray FOld;
};

/// The text page scrolling over the whole screen, drawn by this program in a process of its own.
TRunning StartAnimation(const TBenchSettings& settings) {
    return TRunning(QStringList{settings.Program, "--scroll", TextPage(settings.Folder), "--rows-per-second",
                                QString::number(kScrollPerSecond), "--folder", settings.Folder});
}

/// The recorder's CPU time and the frames it kept.
std::pair<double, int> RecordOurs(const TBenchSettings& settings) {
    const TBenchCost cost =
        RunProgram(settings.Program, {"--record", QString::number(kRecordSeconds), "--folder", settings.Folder}, true);
    return {cost.CpuMs, CountFrames(RecordedFileName(settings.Folder))};
}

struct TGrabbed {
    double CpuMs = 0;
    int Frames = 0;
    /// Of those frames, the ones that repeat the picture before because the command grabbed none in their time.
    int Repeats = 0;
};

/// The last count of repeated frames in the command's progress report.
int RepeatsIn(const QString& progressFile) {
    QFile file(progressFile);
    if (!file.open(QIODevice::ReadOnly)) throw EError("ffmpeg gave no progress report.");
    int repeats = -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("dup_frames=")) repeats = line.mid(line.indexOf('=') + 1).toInt();
    }
    if (repeats < 0) throw EError("ffmpeg's progress report gave no count of repeated frames.");
    return repeats;
}

/// The command's CPU time, with the codec and the settings that the recorder gives it. It grabs, converts and encodes
/// one picture after another, so when it falls behind it repeats the last picture in place of the frames it missed.
TGrabbed RecordTheirs(const TBenchSettings& settings, const QString& display) {
    const QString output = settings.Folder + "/Out/Grabbed.wmv";
    const QString progress = settings.Folder + "/Out/Grabbed.progress";
    const TBenchCost cost = RunProgram("ffmpeg", {"-nostdin",    "-y",
                                                  "-loglevel",   "error",
                                                  "-progress",   progress,
                                                  "-f",          "x11grab",
                                                  "-framerate",  QString::number(kRecordFrameRate),
                                                  "-video_size", "1920x1080",
                                                  "-i",          display,
                                                  "-t",          QString::number(kRecordSeconds),
                                                  "-c:v",        "msmpeg4v3",
                                                  "-b:v",        "40M",
                                                  "-g",          "120",
                                                  "-pix_fmt",    "yuv420p",
                                                  "-an",         output});
    return {cost.CpuMs, CountFrames(output), RepeatsIn(progress)};
}

struct TGaps {
    int Count = 0;
    double LongestMs = 0;
};

/// The runs of silence in what the device played, between its first sound and the ring-out before its last.
TGaps GapsIn(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw EError("The playback left no sound.");
    const QByteArray bytes = file.readAll();
    const std::span samples(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
    std::vector<bool> loud;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        loud.push_back(std::abs(samples[i]) > kSilence || std::abs(samples[i + 1]) > kSilence);
    }
    const auto first = std::ranges::find(loud, true);
    const auto lastSound = std::ranges::find(loud.rbegin(), loud.rend(), true).base();
    if (lastSound - first <= kRingOutSamples) throw EError("The playback was silent.");
    const auto last = lastSound - kRingOutSamples;
    TGaps gaps;
    for (auto i = first; i < last;) {
        const auto end = std::find(i, last, true);
        if (end - i >= kGapSamples) {
            ++gaps.Count;
            gaps.LongestMs = std::max(gaps.LongestMs, static_cast<double>(end - i) * 1000 / kSoundRate);
        }
        i = std::find(end, last, false);
    }
    return gaps;
}

}  // namespace

std::vector<TBenchRow> RecordingRows(const TBenchSettings& settings) {
    std::optional<TRunning> server;
    const QString display = StartDisplay(server);
    const TEnvironment environment("DISPLAY", display);
    const TRunning animation = StartAnimation(settings);
    std::this_thread::sleep_for(std::chrono::milliseconds(kAnimationStartMs));

    std::vector<double> ratios, oursMs, theirsMs, kept, grabbed, repeated;
    for (int run = 0; run < settings.Runs; ++run) {
        const auto [ourMs, ourFrames] = RecordOurs(settings);
        const TGrabbed theirs = RecordTheirs(settings, display);
        oursMs.push_back(ourMs);
        theirsMs.push_back(theirs.CpuMs);
        ratios.push_back(ourMs / theirs.CpuMs);
        kept.push_back(ourFrames);
        grabbed.push_back(theirs.Frames);
        repeated.push_back(theirs.Repeats);
    }
    const int due = kRecordSeconds * kRecordFrameRate;
    return {{.Work = "record a changing 1080p screen at 60 fps, frames kept",
             .Against = "the frames of 10 s",
             .Ratio = Median(kept) * 100 / due,
             .Target = 99,
             .Goal = TBenchGoal::AtLeast,
             .Unit = "%",
             .Note = QString("%1 of %2 frames; ffmpeg -f x11grab wrote %3, repeating the picture before in %4")
                         .arg(Median(kept))
                         .arg(due)
                         .arg(Median(grabbed))
                         .arg(Median(repeated))},
            {.Work = "the same, CPU time",
             .Against = "ffmpeg -f x11grab, same codec",
             .Ratio = Median(ratios),
             .Target = 0.75,
             .Note = QString("%1 ms against %2 ms of CPU")
                         .arg(std::lround(Median(oursMs)))
                         .arg(std::lround(Median(theirsMs)))}};
}

std::vector<TBenchRow> PlaybackRows(const TBenchSettings& settings, const TBenchInputs& inputs) {
    const QString movieFile = settings.Folder + "/Tutorial.qpx";
    {
        TVMovie movie;
        MakeTutorialMovie(movie, inputs);
        if (!movie.SaveAs(movieFile)) throw EError(movie.LastError());
    }
    const int sourceFrames = CountFrames(inputs.Plain);
    const QString played = settings.Folder + "/Out/Played.raw";
    std::optional<TRunning> server;
    const TEnvironment display("DISPLAY", StartDisplay(server));
    // The device writes what it is given to a file, in real time.
    const TEnvironment driver("SDL_AUDIODRIVER", "disk");
    const TEnvironment file("SDL_DISKAUDIOFILE", played);

    std::vector<double> shown, gaps, longest;
    for (int run = 0; run < settings.Runs; ++run) {
        RunProgram(settings.Program, {"--play", movieFile, "--folder", settings.Folder}, true);
        shown.push_back(ReadResult(settings.Folder));
        const TGaps found = GapsIn(played);
        gaps.push_back(found.Count);
        longest.push_back(found.LongestMs);
    }
    return {{.Work = "play tutorial in a 1080p window, frames shown",
             .Against = "the source's frames",
             .Ratio = Median(shown) * 100 / sourceFrames,
             .Target = 98,
             .Goal = TBenchGoal::AtLeast,
             .Unit = "%",
             .Note = QString("%1 of %2 frames").arg(Median(shown)).arg(sourceFrames)},
            {.Work = "the same, gaps in the sound",
             .Against = "a tone throughout",
             .Ratio = *std::ranges::max_element(gaps),
             .Target = 0,
             .Unit = "gaps",
             .Note = QString("the longest %1 ms, in the worst of %2 runs")
                         .arg(*std::ranges::max_element(longest))
                         .arg(settings.Runs)}};
}

TBenchRow RepaintRow(const TBenchSettings& settings) {
    const auto save = [&](int count) {
        const QString fileName = QString("%1/Crowd%2.qpx").arg(settings.Folder).arg(count);
        TVMovie movie;
        MakeCrowdMovie(movie, count);
        if (!movie.SaveAs(fileName)) throw EError(movie.LastError());
        return fileName;
    };
    const QString crowd = save(2000), few = save(20);
    std::optional<TRunning> server;
    const TEnvironment display("DISPLAY", StartDisplay(server));
    const auto repaintMs = [&](const QString& movie) {
        RunProgram(settings.Program,
                   {"--repaint", movie, "--playhead", QString::number(kCrowdPlayhead), "--folder", settings.Folder},
                   true);
        return ReadResult(settings.Folder);
    };
    TBenchRow row = MeasurePair(
        "repaint timeline and canvas, 2,000 items, 20 in view", "a movie of those 20", 2, settings.Runs,
        [&] { return repaintMs(crowd); }, [&] { return repaintMs(few); });
    row.Note += " a repaint";
    return row;
}
