#include "UBenchRows.h"

#include <QFile>
#include <cmath>
#include <csignal>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "UBenchMovies.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxDropShadow.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UError.h"
#include "platform/drawing/UDeviceContext.h"

namespace {

// Enough frames that the timer's resolution, and a stall of the thread pool on a busy machine, are lost in the sum.
constexpr int kPaintedFrames = 300;
constexpr int kDocumentRepeats = 5;
// The editor settles its first paint and its scans before the idle time is taken.
constexpr int kIdleSettleMs = 5000;
constexpr int kIdleMeasureMs = 20000;

// --- Effects -------------------------------------------------------------------------------------------------------

enum TEffectKind { effectShadow, effectBlur, effectOpacity };

/// Paints the movie's items at its own size `frames` times, as the exporter paints a frame, and gives the time a
/// frame. The frame is cleared once before: clearing costs every frame the same, whatever is on it.
double PaintMs(TVMovie& movie, int frames) {
    QImage bitmap(movie.Width(), movie.Height(), QImage::Format_ARGB32_Premultiplied);
    TDeviceContext context;
    context.SetTarget(&bitmap);
    TD2DCanvas canvas(context);
    canvas.BeginDraw();
    canvas.Clear(ToColorF(movie.Color()));
    canvas.EndDraw();
    const TMatrix centre = TMatrix::Translation(movie.Width() / 2.0, movie.Height() / 2.0);
    movie.Root().Playhead = 500;
    const auto paint = [&] {
        canvas.BeginDraw();
        TVMovie::PaintActionContentsTo(canvas, centre, movie.Root());
        canvas.EndDraw();
    };
    // The first frame makes the buffers that the context keeps for the next.
    paint();
    return TimeMs([&] {
               for (int frame = 0; frame < frames; ++frame) paint();
           }) /
           frames;
}

/// The time a 200 x 100 item with the effect takes on a frame of that size.
double EffectMs(TEffectKind kind, int width, int height) {
    TVMovie movie;
    movie.SetWidth(width);
    movie.SetHeight(height);
    TVRectangle& item = movie.Root().Add<TVRectangle>();
    item.SetSpan(0, 1000);
    item.SetSize({200, 100});
    TFxDropShadow& shadow = *item.Fxs().Item<TFxDropShadow>();
    shadow.Enabled = kind != effectOpacity;
    if (kind == effectBlur) shadow.Blur = 12;
    if (kind == effectOpacity) item.Basic().Opacity = 0.5f;
    return PaintMs(movie, kPaintedFrames);
}

// --- Documents -----------------------------------------------------------------------------------------------------

double SaveMs(int count, const QString& fileName) {
    TVMovie movie;
    MakeItemsMovie(movie, count);
    std::vector<double> times;
    for (int i = 0; i < kDocumentRepeats; ++i) {
        times.push_back(TimeMs([&] {
            if (!movie.Save(fileName)) throw EError(movie.LastError());
        }));
    }
    return Median(times);
}

double OpenMs(int count, const QString& fileName) {
    {
        TVMovie movie;
        MakeItemsMovie(movie, count);
        if (!movie.Save(fileName)) throw EError(movie.LastError());
    }
    std::vector<double> times;
    for (int i = 0; i < kDocumentRepeats; ++i) {
        TVMovie movie;
        times.push_back(TimeMs([&] {
            if (!movie.Open(fileName)) throw EError(movie.LastError());
        }));
    }
    return Median(times);
}

/// An edit, as the editor records it, and its undo.
double UndoMs(int count) {
    TVMovie& movie = VMovie();
    movie.Root().Clear();
    VHistory().Clear();
    MakeItemsMovie(movie, count);
    // Two edits before, so that the step is taken in the midst of a history rather than at its first snapshot.
    for (int edit = 0; edit < 2; ++edit) {
        VHistory().Push();
        movie.Root().Children()[edit + 1]->SetY(30 + edit);
    }
    std::vector<double> times;
    for (int i = 0; i < kDocumentRepeats; ++i) {
        times.push_back(TimeMs([&] {
            VHistory().Push();
            movie.Root().Children()[0]->SetY(20);
            VHistory().Undo();
        }));
    }
    return Median(times);
}

// --- Other programs ------------------------------------------------------------------------------------------------

/// A program that runs until this object ends it.
class TRunning {
public:
    /// `displayPipe` is the end that the program writes its display number to, as descriptor 3.
    TRunning(const QStringList& command, int displayPipe = -1) : FPid(SpawnQuietly(command, displayPipe)) {}
    ~TRunning() {
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
    TRunning(const TRunning&) = delete;
    TRunning& operator=(const TRunning&) = delete;

    /// User and system time so far, from the kernel's clock ticks.
    double CpuMs() const {
        QFile stat(QString("/proc/%1/stat").arg(FPid));
        if (!stat.open(QIODevice::ReadOnly)) throw EError("The editor has ended.");
        // The name in brackets may hold spaces; the fields after it are counted from its end.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields[0] == "Z") throw EError("The editor has ended.");
        const double ticks = fields[11].toDouble() + fields[12].toDouble();
        return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t FPid = 0;
};

/// A private X server, whose display it gives.
QString StartDisplay(std::optional<TRunning>& server) {
    int fds[2];
    if (pipe(fds) != 0) throw EError("No pipe for the display.");
    server.emplace(QStringList{"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, fds[1]);
    close(fds[1]);
    QByteArray number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.isEmpty()) throw EError("Xvfb gave no display.");
    return ':' + QString::fromLatin1(number);
}

}  // namespace

std::vector<TBenchRow> ExportRows(const TBenchSettings& settings, const TBenchInputs& inputs) {
    TVMovie plain, tutorial;
    MakePlainMovie(plain, inputs);
    MakeTutorialMovie(tutorial, inputs);
    const QString out = settings.Folder + "/Out";
    const struct {
        const char* work;
        TVMovie& movie;
        TBenchFormat format;
        const char *against, *extension;
        double target;
    } rows[] = {
        {"export plain to MP4", plain, benchMP4, "ffmpeg, same encoder settings", ".mp4", 1.25},
        {"export tutorial to MP4", tutorial, benchMP4, "ffmpeg transcoding plain", ".mp4", 2},
        {"export plain to WEBM", plain, benchWEBM, "ffmpeg, same encoder settings", ".webm", 1.25},
        {"export plain to WMV", plain, benchWMV, "ffmpeg, same encoder settings", ".wmv", 1.25},
        {"export plain to GIF, 10 fps", plain, benchGIF, "ffmpeg, a palette per frame, no dithering", ".gif", 0.25},
    };
    std::vector<TBenchRow> results;
    for (const auto& row : rows) {
        results.push_back(MeasurePair(
            row.work, row.against, row.target, settings.Runs,
            [&] { return ExportMs(row.movie, row.format, out + "/Ours" + row.extension); },
            [&] { return ReferenceMs(row.format, inputs.Plain, out + "/Theirs" + row.extension); }));
    }
    return results;
}

std::vector<TBenchRow> EffectRows(const TBenchSettings& settings) {
    std::vector<TBenchRow> rows;
    for (const auto& [kind, name] :
         {std::pair{effectShadow, "shadow"}, {effectBlur, "blur"}, {effectOpacity, "opacity"}}) {
        TBenchRow row = MeasurePair(
            QString("a 200 x 100 item with %1, 4K frame").arg(name), "the same on a 720p frame, the clear aside", 1.5,
            settings.Runs, [kind] { return EffectMs(kind, 3840, 2160); }, [kind] { return EffectMs(kind, 1280, 720); });
        row.Note += " a frame";
        rows.push_back(row);
    }
    return rows;
}

std::vector<TBenchRow> DocumentRows(const TBenchSettings& settings) {
    const QString file = settings.Folder + "/Items.qpx";
    return {MeasurePair(
                "undo step, 2,000 items", "200 items", 12, settings.Runs, [] { return UndoMs(2000); },
                [] { return UndoMs(200); }),
            MeasurePair(
                "open, 2,000 items", "200 items", 12, settings.Runs, [&] { return OpenMs(2000, file); },
                [&] { return OpenMs(200, file); }),
            MeasurePair(
                "save, 2,000 items", "200 items", 12, settings.Runs, [&] { return SaveMs(2000, file); },
                [&] { return SaveMs(200, file); })};
}

TBenchRow MemoryRow(const TBenchSettings& settings) {
    const auto peak = [&](const char* seconds) {
        return RunProgram(settings.Program, {"--export-for-peak", seconds, "--folder", settings.Folder}).PeakMb;
    };
    // The recordings are made before either is measured.
    MakeLongRecording(settings.Folder, 300);
    MakeLongRecording(settings.Folder, 30);
    const double longPeak = peak("300"), shortPeak = peak("30");
    return {
        .Work = "peak memory exporting a 5 minute recording to MP4",
        .Against = "a 30 second one",
        .Ratio = longPeak / shortPeak,
        .Target = 1.15,
        .Note = QString("%1 MB against %2 MB, one run each").arg(std::lround(longPeak)).arg(std::lround(shortPeak))};
}

TBenchRow IdleRow(const TBenchSettings& settings, const TBenchInputs& inputs) {
    const QString file = settings.Folder + "/Plain.qpx";
    {
        TVMovie movie;
        MakePlainMovie(movie, inputs);
        if (!movie.SaveAs(file)) throw EError(movie.LastError());
    }
    std::optional<TRunning> server;
    const QString display = StartDisplay(server);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::optional<TRunning> editor;
    editor.emplace(QStringList{settings.Editor, file});
    qputenv("QT_QPA_PLATFORM", platform);
    std::this_thread::sleep_for(std::chrono::milliseconds(kIdleSettleMs));
    const double before = editor->CpuMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMeasureMs));
    const double percent = (editor->CpuMs() - before) * 100 / kIdleMeasureMs;
    // What the settling took shows that the editor did start and open the movie.
    return {.Work = "CPU of an idle editor with a movie open",
            .Against = "a core",
            .Ratio = percent,
            .Target = 1,
            .Unit = "%",
            .Note = QString("over %1 s, after %2 s to start, which took %3 ms of CPU")
                        .arg(kIdleMeasureMs / 1000)
                        .arg(kIdleSettleMs / 1000)
                        .arg(std::lround(before))};
}

std::vector<TBenchRow> PendingRows() {
    return {{.Work = "record a changing 1080p screen at 60 fps",
             .Against = "ffmpeg -f x11grab, same codec",
             .Target = 0.75,
             .Note = "not measured yet: the recorder's capture and encoding are not finished"},
            {.Work = "play tutorial in a 1080p window",
             .Against = "the source's frames",
             .Target = 98,
             .Goal = TBenchGoal::AtLeast,
             .Unit = "% shown",
             .Note = "not measured yet: the editor's player has no headless entry"},
            {.Work = "repaint timeline and canvas, 2,000 items, 20 in view",
             .Against = "a movie of those 20",
             .Target = 2,
             .Note = "not measured yet: the views are being reworked and have no headless entry"}};
}

int ExportForPeak(const TBenchInputs& inputs, const QString& folder, float seconds) {
    TVMovie movie;
    MakePlainMovie(movie, {.Plain = MakeLongRecording(folder, static_cast<int>(seconds)), .Webcam = inputs.Webcam});
    ExportMs(movie, benchMP4, folder + "/Out/Peak.mp4");
    return 0;
}
