#include "editor/export/UVExporters.h"

#include "editor/export/images/UVExporterAnimatedGif.h"
#include "editor/export/images/UVExporterImages.h"
#include "editor/export/video/UVExporterFFmpeg.h"
#include "editor/export/video/UVExporterMF.h"
#include "media/writers/UMFWritter.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"

namespace {

enum TFormatIndex { formatMP4, formatWEBM, formatWMV, formatGIF, formatPNG };

std::unique_ptr<TVExporter> MakeExporter(TVMovie& movie) {
    TVGroup& root = movie.Root();
    switch (movie.Formats().Index) {
        case formatMP4:
            if (CanExportWithMF(movie)) return std::make_unique<TVExporterMF>(movie, root);
            return std::make_unique<TVExporterFFmpeg>(movie, root);
        case formatWEBM:
        case formatWMV: return std::make_unique<TVExporterFFmpeg>(movie, root);
        case formatGIF: return std::make_unique<TVExporterAnimatedGif>(movie, root);
        case formatPNG: return std::make_unique<TVExporterImages>(movie, root);
    }
    throw EError(QString("There is no export format number %1.").arg(movie.Formats().Index));
}

}  // namespace

bool CanExportWithMF(TVMovie& movie) {
    const TVMovieCustom& custom = movie.Custom();
    return MFApiAvailable() && (custom.Enabled ? TMFWritter::CheckDimensions(custom.Width, custom.Height)
                                               : TMFWritter::CheckDimensions(movie.Width(), movie.Height()));
}

std::unique_ptr<TVExporter> CreateExporter(TVMovie& movie, float stillTime) {
    std::unique_ptr<TVExporter> exporter = MakeExporter(movie);
    exporter->SetOutput(movie.Output());
    if (movie.Formats().Index == formatPNG) {
        exporter->SetA(stillTime);
        exporter->SetB(stillTime);
    }
    return exporter;
}
