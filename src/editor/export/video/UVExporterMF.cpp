#include "editor/export/video/UVExporterMF.h"

#include "media/writers/UMFWritter.h"

TVExporterMF::TVExporterMF(TVMovie& movie, TVGroup& group) : TVExporterVideo(movie, group) {}

TVExporterMF::~TVExporterMF() {
    Join();
}

void TVExporterMF::Initialize() {
    TVExporterVideo::Initialize();
    FWritter = std::make_unique<TMFWritter>(WorkFile());
    BindFeeds(FWritter->Video(), FWritter->Audio());
    if (!FWritter->Initialize({channelVideo, channelAudio})) {
        const QString error = FWritter->LastError();
        // One that never started must not be committed.
        FWritter.reset();
        throw EError(error);
    }
}

void TVExporterMF::WriteFrame() {
    if (!FWritter->WriteFrame()) throw EError(FWritter->LastError());
}

void TVExporterMF::Finalize() {
    // Also a cancelled or failed export closes its file, as far as it got.
    if (FWritter && !FWritter->Commit()) Fail(FWritter->LastError());
    FWritter.reset();
    TVExporterVideo::Finalize();
}
