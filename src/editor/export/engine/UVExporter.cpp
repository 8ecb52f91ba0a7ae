#include "editor/export/engine/UVExporter.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

#include "model/groups/UVGroup.h"
#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UFiles.h"
#include "platform/base/UNumbers.h"

namespace {

// What the options offer. Beyond them a step of a frame gets too short or too long to make a movie of.
constexpr float kMinFrameRate = 1;
constexpr float kMaxFrameRate = 60;
// Four times the largest custom size: a frame of that size already takes 1 GB.
constexpr int kMaxSide = 16384;
// Progress is reported at every tenth of a second of the movie, however many frames that takes.
constexpr int kProgressEveryMs = 100;

/// Whether a frame at `position` belongs to a range that ends at `b`. A `b` that was meant to be a frame's position
/// may have lost up to a rounding of single precision.
bool IsAtOrBefore(double position, float b) {
    constexpr double kResolution = 1e-4;
    return position - b <= std::max(kResolution, std::abs(b) * double{std::numeric_limits<float>::epsilon()});
}

int RoundUp(int value, int factor) {
    return factor > 1 && value % factor > 0 ? value + factor - value % factor : value;
}

}  // namespace

TVExporter::TVExporter(TVMovie& movie, TVGroup& group)
    : FGroup(group),
      FTitle(movie.Name()),
      FMovieWidth(movie.Width()),
      FMovieHeight(movie.Height()),
      FColor(movie.Color()),
      FPlayer(movie.Player()),
      FFileDir(WithTrailingSlash(QFileInfo(movie.Filename()).path())),
      FFileName(movie.Name()),
      FB(group.ChildrenDuration()),
      FWidth(movie.Width()),
      FHeight(movie.Height()),
      FWatcher(group) {
    const TVMovieCustom& custom = movie.Custom();
    if (custom.Enabled) {
        FWidth = custom.Width;
        FHeight = custom.Height;
    }
}

TVExporter::~TVExporter() {
    Join();
}

void TVExporter::Join() {
    // The thread posts nothing that waits, so it always comes to its end; what it posted dies with the inbox.
    FThread.request_stop();
    if (FThread.joinable()) FThread.join();
}

QString TVExporter::Output() const {
    return FFileDir + FFileName + FFileExtension;
}

void TVExporter::SetOutput(const QString& output) {
    const QFileInfo info(output);
    FFileDir = WithTrailingSlash(info.path());
    FFileName = info.completeBaseName();
    FFileExtension = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
}

QString TVExporter::WorkFile() {
    if (!FWorkFile) {
        FWorkFile.emplace(Output());
        if (!FWorkFile->Open()) {
            throw EFileError(QString("Cannot create file \"%1\". %2").arg(Output(), FWorkFile->ErrorString()));
        }
    }
    return FWorkFile->FileName();
}

QString TVExporter::HtmlFile() const {
    return FFileDir + FFileName + ".html";
}

void TVExporter::Validate() const {
    if (!(FFrameRate >= kMinFrameRate && FFrameRate <= kMaxFrameRate)) {
        throw EError(QString("A movie cannot be exported at %1 frames per second; choose from %2 to %3.")
                         .arg(FFrameRate)
                         .arg(kMinFrameRate)
                         .arg(kMaxFrameRate));
    }
    const auto fits = [](int side) { return side >= 1 && side <= kMaxSide; };
    if (!fits(FWidth) || !fits(FHeight) || FMovieWidth < 1 || FMovieHeight < 1) {
        throw EError(QString("A movie cannot be exported at %1 x %2 pixels; each side can be 1 to %3.")
                         .arg(FWidth)
                         .arg(FHeight)
                         .arg(kMaxSide));
    }
    if (!std::isfinite(FA) || !std::isfinite(FB) || FA > FB) {
        throw EError(QString("There is nothing to export from %1 ms to %2 ms.").arg(FA).arg(FB));
    }
}

void TVExporter::Start() {
    if (FRunning) throw EError("The export is running already.");
    Validate();
    CreateFolder(FFileDir);
    FErrorCode = exportCompleted;
    FLastError.clear();
    FCreatedFiles.clear();
    FRunning = true;
    FThread = std::jthread(std::bind_front(&TVExporter::Run, this));
}

void TVExporter::Run(const std::stop_token& stop) {
    const float playhead = FGroup.Playhead;
    FPosition = FA;
    FGroup.Playhead = FA;
    FGroup.Refresh();
    try {
        ExportFrames(stop);
    } catch (const std::exception& error) {
        Fail(MessageOf(error));
    }
    FGroup.Playhead = playhead;
    FGroup.Refresh();
    try {
        Finalize();
    } catch (const std::exception& error) {
        Fail(MessageOf(error));
    }
    if (!Completed()) FCreatedFiles.clear();
    FInbox.Post([this] { Finish(); });
}

void TVExporter::SettleWorkFile() {
    if (!FWorkFile) return;
    // A rename over the old output, so that it stays whole until the new one is.
    if (FErrorCode != exportFailed && !FWorkFile->Commit()) {
        Fail(QString("Cannot create file \"%1\". %2").arg(Output(), FWorkFile->ErrorString()));
    }
    FWorkFile.reset();
}

void TVExporter::ExportFrames(const std::stop_token& stop) {
    Initialize();
    const TVRenderingScope exporting(renderingExport);
    // Each position is reckoned from A, so that no error adds up over a long movie.
    const double step = FrameStep();
    for (std::int64_t frame = 0;; ++frame) {
        const double position = FA + static_cast<double>(frame) * step;
        if (!IsAtOrBefore(position, FB)) break;
        if (stop.stop_requested()) {
            FErrorCode = exportCancelled;
            break;
        }
        FPosition = position;
        FGroup.Playhead = static_cast<float>(position);
        PaintFrame();
        WriteFrame();
        ReportProgress(position);
    }
    Flush();
}

void TVExporter::ReportProgress(double position) {
    if (Round<std::int64_t>(position - FA) % kProgressEveryMs != 0) return;
    FInbox.Post([this] { OnProgress(Progress()); });
}

float TVExporter::Progress() const {
    const double range = static_cast<double>(FB) - FA;
    return range > 0 ? static_cast<float>(Clamp((FPosition - FA) / range, 0, 1)) : 1.0f;
}

void TVExporter::Finish() {
    // The thread has posted its last work, so this wait is short, and every result it made is visible from here.
    FThread.join();
    FRunning = false;
    OnFinish(FErrorCode);
}

void TVExporter::Fail(const QString& error) {
    if (FErrorCode == exportFailed) return;
    FErrorCode = exportFailed;
    // The writers know only the work file, which the user never chose and which goes with the failure.
    FLastError = FWorkFile ? FWorkFile->Reported(error) : error;
}

void TVExporter::Initialize() {
    FWidth = RoundUp(FWidth, FWidthDivFactor);
    FHeight = RoundUp(FHeight, FHeightDivFactor);

    TMatrix groups;
    for (const TVGroup* group = &FGroup; group; group = group->Group()) groups = groups * group->Matrix();
    const double scale =
        std::min(static_cast<double>(FWidth) / FMovieWidth, static_cast<double>(FHeight) / FMovieHeight);
    FMatrix = groups * TMatrix::Scale(scale, scale) * TMatrix::Translation(FWidth / 2.0, FHeight / 2.0);

    FWatcher.StartBuffering();
}

void TVExporter::Finalize() {
    FWatcher.StopBuffering();
    FWatcher.Seek(false);
    // The writers have closed the work file by now, and the page must not lead to an output that failed.
    SettleWorkFile();
    if (!Completed() || !FHtml) return;
    try {
        FillHtmlTemplate(FHtmlTemplate);
        FHtmlTemplate.Save(HtmlFile());
        AddCreatedFile(HtmlFile());
    } catch (const std::exception& error) {
        Fail(MessageOf(error));
    }
}

void TVExporter::FillHtmlTemplate(TVTemplate& page) const {
    page.Replace("<!--Title-->", FTitle);
    page.Replace("<!--Width-->", QString::number(FWidth));
    page.Replace("<!--Height-->", QString::number(FHeight));
    page.ReplaceWithLink("<!--File-->", FFileName + FFileExtension);
}
