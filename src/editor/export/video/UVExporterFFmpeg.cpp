#include "editor/export/video/UVExporterFFmpeg.h"

#include "media/writers/UFFmpegWritter.h"

TVExporterFFmpeg::TVExporterFFmpeg(TVMovie& movie, TVGroup& group) : TVExporterVideo(movie, group) {}

TVExporterFFmpeg::~TVExporterFFmpeg() {
    Join();
}

void TVExporterFFmpeg::Initialize() {
    TVExporterVideo::Initialize();
    FWritter = std::make_unique<TFFmpegWritter>();
    BindFeeds(FWritter->Video(), FWritter->Audio());
    if (!FWritter->Initialize(WorkFile(), {channelVideo, channelAudio})) {
        const QString error = FWritter->LastError();
        // One that never started must not be committed.
        FWritter.reset();
        throw EError(error);
    }
}

void TVExporterFFmpeg::WriteFrame() {
    if (!FWritter->WriteFrame()) throw EError(FWritter->LastError());
}

void TVExporterFFmpeg::Flush() {
    if (!FWritter->Flush()) throw EError(FWritter->LastError());
}

void TVExporterFFmpeg::Finalize() {
    // Also a cancelled or failed export closes its file, as far as it got.
    if (FWritter && !FWritter->Commit()) Fail(FWritter->LastError());
    FWritter.reset();
    TVExporterVideo::Finalize();
}
