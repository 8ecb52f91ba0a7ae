#include "UBenchMovies.h"

#include <QCoreApplication>
#include <optional>
#include <thread>

#include "UBenchMeasure.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/text/UVCallout.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "editor/export/UVExporters.h"
#include "model/actions/UVAction.h"
#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxDropShadow.h"
#include "model/effects/UFxMask.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UError.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Rows are pixels from the median row, which takes in whatever is nearer than half its height: the webcam and the
// callouts must sit in rows of their own, or opening the movie in the editor strings them out after the recording.
constexpr float kFirstRowBelow = 55;

TVScreen& AddScreen(TVGroup& root, const QString& fileName) {
    TVScreen& screen = root.Add<TVScreen>();
    if (!screen.Load(fileName)) throw EError(QString("%1 does not load as a recording.").arg(fileName));
    screen.TransitionIn().Duration = screen.TransitionOut().Duration = 0;
    return screen;
}

void AddZoom(TVActionContent& item, float a, float b, float scale) {
    TVAction& action = item.Actions().Append();
    action.A = a;
    action.B = b;
    action.Data.Scale = scale;
}

template <class TFx>
TFx& Enable(TVVisualContent& item) {
    TFx& fx = *item.Fxs().Item<TFx>();
    fx.Enabled = true;
    return fx;
}

void Ffmpeg(const QStringList& arguments) {
    RunProgram("ffmpeg", QStringList{"-nostdin", "-y", "-loglevel", "error"} + arguments);
}

}  // namespace

void MakePlainMovie(TVMovie& movie, const TBenchInputs& inputs, int copies) {
    movie.SetWidth(kWidth);
    movie.SetHeight(kHeight);
    for (int copy = 0; copy < copies; ++copy) {
        TVScreen& screen = AddScreen(movie.Root(), inputs.Plain);
        screen.ShiftTime(static_cast<float>(copy) * screen.Duration());
    }
}

void MakeTutorialMovie(TVMovie& movie, const TBenchInputs& inputs) {
    movie.SetWidth(kWidth);
    movie.SetHeight(kHeight);
    TVGroup& root = movie.Root();
    TVScreen& screen = AddScreen(root, inputs.Plain);
    AddZoom(screen, 3000, 4000, 1.5f);
    AddZoom(screen, 12000, 13000, 1);
    screen.CursorsHighlight.Enabled = true;
    screen.CursorsLeftClickRings.Enabled = true;
    screen.RefreshCursorsHightlight();

    TVVideo& webcam = root.Add<TVVideo>();
    if (!webcam.Load(inputs.Webcam)) throw EError(QString("%1 does not load as a video.").arg(inputs.Webcam));
    webcam.SetY(kFirstRowBelow);
    webcam.Basic().TranslateX = kWidth / 2.0f - 400;
    webcam.Basic().TranslateY = kHeight / 2.0f - 320;
    Enable<TFxMask>(webcam).Shape = TFxMask::maskCircle;
    Enable<TFxBorder>(webcam);
    Enable<TFxDropShadow>(webcam);

    for (int i = 0; i < 3; ++i) {
        TVCallout& callout = root.Add<TVCallout>();
        callout.SetSpan(2000.0f + 5000.0f * static_cast<float>(i), 6000.0f + 5000.0f * static_cast<float>(i));
        callout.SetY(-kFirstRowBelow);
        callout.Basic().TranslateX = -600.0f + 500.0f * static_cast<float>(i);
        callout.Basic().TranslateY = -250;
    }
}

namespace {

TVRectangle& AddRectangle(TVGroup& root, float a, float y, int column) {
    TVRectangle& item = root.Add<TVRectangle>();
    item.SetSpan(a, a + 3000);
    item.SetY(y);
    item.Basic().TranslateX = static_cast<float>(column) * 150 - 700;
    TVAction& action = item.Actions().Append();
    action.A = 500;
    action.B = 1500;
    action.Data.TranslateY = 200;
    return item;
}

}  // namespace

void MakeItemsMovie(TVMovie& movie, int count) {
    movie.SetWidth(kWidth);
    movie.SetHeight(kHeight);
    for (int i = 0; i < count; ++i) {
        const int second = i / 10;
        AddRectangle(movie.Root(), static_cast<float>(second) * 1000, i % 10, i % 10);
    }
}

void MakeCrowdMovie(TVMovie& movie, int count) {
    // The median row and the two rows on either side of it, which a 1080p window shows whole; a row is a position in
    // pixels, and the median row closes its gaps.
    constexpr float kRows[] = {0, -37, 37, -67, 67};
    constexpr int kInView = 20;
    constexpr float kRestFrom = 60'000;
    movie.SetWidth(kWidth);
    movie.SetHeight(kHeight);
    for (int i = 0; i < std::min(count, kInView); ++i) {
        const int slot = i / 5;
        AddRectangle(movie.Root(), static_cast<float>(slot) * 3000, kRows[i % 5], i % 5);
    }
    for (int i = 0; i < count - kInView; ++i) {
        const int slot = i / 4;
        AddRectangle(movie.Root(), kRestFrom + static_cast<float>(slot) * 3000, kRows[1 + i % 4], i % 4);
    }
}

double ExportMs(TVMovie& movie, TBenchFormat format, const QString& output, float b) {
    movie.Formats().Index = format;
    const std::unique_ptr<TVExporter> exporter = CreateExporter(movie, 0);
    exporter->SetOutput(output);
    if (b >= 0) exporter->SetB(b);
    std::optional<TVExportErrorCode> result;
    exporter->OnFinish = [&result](TVExportErrorCode code) { result = code; };
    const double ms = TimeMs([&] {
        exporter->Start();
        while (!result) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    if (*result != exportCompleted) throw EError("The export failed: " + exporter->LastError());
    return ms;
}

double ReferenceMs(TBenchFormat format, const QString& input, const QString& output) {
    // The settings that our writers give their encoders at the default quality of 0.7.
    QStringList settings;
    switch (format) {
        case benchMP4:
            settings = {"-c:v",
                        "libx264",
                        "-profile:v",
                        "main",
                        "-preset",
                        "veryfast",
                        "-crf",
                        "15",
                        "-b:v",
                        "8M",
                        "-pix_fmt",
                        "nv12",
                        "-c:a",
                        "aac",
                        "-b:a",
                        "96k",
                        "-movflags",
                        "+faststart",
                        "-video_track_timescale",
                        "30000"};
            break;
        case benchWEBM:
            settings = {"-c:v", "libvpx-vp9", "-crf", "19",       "-b:v",    "4M",   "-g",      "120",  "-row-mt",
                        "1",    "-cpu-used",  "4",    "-pix_fmt", "yuv420p", "-c:a", "libopus", "-b:a", "128k"};
            break;
        case benchWMV:
            settings = {"-c:v",     "msmpeg4v3", "-b:v", "4M",    "-g",   "120",
                        "-pix_fmt", "yuv420p",   "-c:a", "wmav2", "-b:a", "128k"};
            break;
        case benchGIF:
            settings = {"-vf",
                        "fps=10,split[a][b];[a]palettegen=stats_mode=single[p];[b][p]paletteuse=new=1:dither=none",
                        "-an"};
            break;
    }
    return TimeMs([&] {
        Ffmpeg(QStringList{"-i", input, "-ar", "48000", "-ac", "2"} + settings + QStringList{output});
    });
}
