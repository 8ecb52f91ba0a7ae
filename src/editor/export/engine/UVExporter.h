// Turning a group of the movie into files: its frames from A to B, painted and written on a thread of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "contents/sound/UVWatcher.h"
#include "editor/export/page/UVTemplate.h"
#include "model/movie/UVMoviePlayer.h"
#include "platform/base/UEvent.h"
#include "platform/base/UFiles.h"
#include "platform/base/UMainThread.h"
#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVGroup;
class TVMovie;

/// How an export ended.
enum TVExportErrorCode { exportCompleted, exportCancelled, exportFailed };

/// Used once, on the main thread: made, set up, `Start`ed, and destroyed by its owner once `OnFinish` has fired (or
/// earlier, which cancels the export). From `Start` until `OnFinish` the exporter's thread alone touches the group,
/// its items and their resources; the owner reads no setting of the exporter meanwhile but `Running`.
class TVExporter {
public:
    /// The fraction of the range exported, from 0 to 1. A still, whose range is empty, reports 1.
    using TVExporterProgress = TEvent<float>;
    using TVExporterFinish = TEvent<TVExportErrorCode>;

    virtual ~TVExporter();
    TVExporter(const TVExporter&) = delete;
    TVExporter& operator=(const TVExporter&) = delete;

    TVGroup& Group() const { return FGroup; }
    /// The range exported, in ms of the group's time: from 0 to its children's duration at first. Both ends are
    /// frames, and A = B is a still.
    float A() const { return FA; }
    void SetA(float a) { FA = a; }
    float B() const { return FB; }
    void SetB(float b) { FB = b; }
    /// The movie's size at first, or its custom size when that is enabled; rounded up to the divide factors at start.
    int Width() const { return FWidth; }
    void SetWidth(int width) { FWidth = width; }
    int Height() const { return FHeight; }
    void SetHeight(int height) { FHeight = height; }
    /// Frames per second; 30 at first.
    float FrameRate() const { return FFrameRate; }
    void SetFrameRate(float frameRate) { FFrameRate = frameRate; }

    /// The folder of the output, ending in "/".
    const QString& FileDir() const { return FFileDir; }
    /// Without folder and extension: at first the movie's name.
    const QString& FileName() const { return FFileName; }
    /// With its dot.
    const QString& FileExtension() const { return FFileExtension; }
    /// The file written, or the next of several.
    virtual QString Output() const;
    void SetOutput(const QString& output);
    /// What a writer that streams fills instead of `Output`: a file of the output's name in a hidden folder beside
    /// it (`TReplacingWorkFile`), made at the first call, on the exporter's thread. It takes the output's place once
    /// the export has completed or was cancelled, and goes if the export fails, so that a failure keeps an earlier
    /// output whole. Throws `EFileError`.
    QString WorkFile();
    /// Beside the output, with its name.
    QString HtmlFile() const;
    /// Whether the page is written beside the output.
    bool Html() const { return FHtml; }
    void SetHtml(bool html) { FHtml = html; }

    /// After `OnFinish`: the full paths of what was written, output first and then the page. Empty unless the
    /// export completed.
    const QStringList& CreatedFiles() const { return FCreatedFiles; }
    /// After `OnFinish(exportFailed)`: why, about the files that were asked for.
    const QString& LastError() const { return FLastError; }
    /// From `Start` until `OnFinish` is fired.
    bool Running() const { return FRunning; }

    /// Returns at once, or throws `EError` for settings that cannot work and `EFileError` for an output folder that
    /// cannot be made; nothing has started then.
    void Start();
    /// The export ends before its next frame with `exportCancelled`. The output is closed as far as it got, and no
    /// file is listed and no page written.
    void Stop() { FThread.request_stop(); }

    /// Fired on the main thread, in order, every progress before the finish. The finish handler may destroy the
    /// exporter.
    TVExporterProgress OnProgress;
    TVExporterFinish OnFinish;

protected:
    /// Takes what it needs of the movie's settings now; `group` is usually the movie's root.
    TVExporter(TVMovie& movie, TVGroup& group);
    /// Stops a running export and waits for its thread. The thread calls overrides and uses the members of every
    /// class, so the destructor of each final class calls this first.
    void Join();

    /// Throws `EError` when the settings cannot work.
    virtual void Validate() const;
    // These run on the exporter's thread. Each may throw `EError`, which fails the export.
    /// Rounds the size, makes the frame matrix and starts the mixer.
    virtual void Initialize();
    /// Runs after every export, also a failed or cancelled one: an override closes its output, then calls this.
    /// Writes the page when the export is complete. Reports failures through `Fail` rather than by throwing.
    virtual void Finalize();
    /// Writes the frame just painted.
    virtual void WriteFrame() = 0;
    /// Drains the writer once the last frame is in; also after a cancel.
    virtual void Flush() {}
    /// Paints the frame of the group's playhead. Nothing in the base.
    virtual void PaintFrame() {}
    virtual void FillHtmlTemplate(TVTemplate& page) const;
    /// The time between frames, in ms; after `Initialize`.
    virtual double FrameStep() const { return 1000.0 / FFrameRate; }

    /// The movie's canvas, in its own coordinates with the origin at the centre, is fitted whole and centred.
    const TMatrix& FrameMatrix() const { return FMatrix; }
    TColor BackgroundColor() const { return FColor; }
    TVWatcher& Watcher() { return FWatcher; }
    TVTemplate& HtmlTemplate() { return FHtmlTemplate; }
    const TVMoviePlayer& Player() const { return FPlayer; }
    /// Whether the export has ended neither by cancel nor by failure, so far.
    bool Completed() const { return FErrorCode == exportCompleted; }
    /// Fails the export with `error`, unless it has failed already.
    void Fail(const QString& error);
    void AddCreatedFile(const QString& fileName) { FCreatedFiles.push_back(fileName); }
    void SetFileExtension(const QString& extension) { FFileExtension = extension; }

    int FWidthDivFactor = 1;
    int FHeightDivFactor = 1;

private:
    void Run(const std::stop_token& stop);
    void ExportFrames(const std::stop_token& stop);
    void SettleWorkFile();
    void ReportProgress(double position);
    float Progress() const;
    void Finish();

    TVGroup& FGroup;
    QString FTitle;
    int FMovieWidth;
    int FMovieHeight;
    TColor FColor;
    TVMoviePlayer FPlayer;

    QString FFileDir;
    QString FFileName;
    QString FFileExtension;
    float FFrameRate = 30;
    float FA = 0;
    float FB;
    int FWidth;
    int FHeight;
    bool FHtml = false;
    TVWatcher FWatcher;
    TVTemplate FHtmlTemplate;
    std::optional<TReplacingWorkFile> FWorkFile;
    TMatrix FMatrix;

    QStringList FCreatedFiles;
    TVExportErrorCode FErrorCode = exportCompleted;
    QString FLastError;
    bool FRunning = false;
    /// Of the frame being produced, in ms; read by the progress reports on the main thread.
    std::atomic<double> FPosition = 0;
    TMainThreadInbox FInbox;
    std::jthread FThread;
};
