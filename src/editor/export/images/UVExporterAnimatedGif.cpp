#include "editor/export/images/UVExporterAnimatedGif.h"

#include "editor/export/gif/UGifWriter.h"
#include "foundation/settings/UVApp.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kMsPerDelay = 10;

}  // namespace

TVExporterAnimatedGif::TVExporterAnimatedGif(TVMovie& movie, TVGroup& group) : TVExporterWic(movie, group) {
    SetFileExtension(".gif");
    SetFrameRate(movie.Formats().GIF().FrameRate);
    SetHtml(true);
    HtmlTemplate().SetTemplate(VApp().DirTemplates() + "gif.html");
}

TVExporterAnimatedGif::~TVExporterAnimatedGif() {
    Join();
}

int TVExporterAnimatedGif::DelayOf(float frameRate) {
    return Round(static_cast<float>(1000 / frameRate) / kMsPerDelay);
}

void TVExporterAnimatedGif::Initialize() {
    TVExporterWic::Initialize();
    FDelay = DelayOf(FrameRate());
    SetFrameRate(1000 / (FDelay * kMsPerDelay));
    FEncoder = std::make_unique<TGifWriter>(WorkFile(), QSize(Width(), Height()), FDelay);
}

void TVExporterAnimatedGif::WriteFrame() {
    FEncoder->WriteFrame(Bitmap());
}

void TVExporterAnimatedGif::Finalize() {
    if (FEncoder && Completed()) {
        try {
            FEncoder->Finish();
            AddCreatedFile(Output());
        } catch (const std::exception& error) {
            Fail(MessageOf(error));
        }
    }
    // Unfinished, the file stays as far as it got, unless the export failed.
    FEncoder.reset();
    TVExporterWic::Finalize();
}

double TVExporterAnimatedGif::FrameStep() const {
    return FDelay * static_cast<double>(kMsPerDelay);
}
