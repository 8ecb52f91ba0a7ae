#include "editor/export/video/UVExporterVideo.h"

#include <span>

#include "foundation/settings/UVApp.h"
#include "media/writers/UWritterFeeds.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"

namespace {

const TVFormatVideo& SelectedVideoFormat(TVMovie& movie) {
    const auto* format = dynamic_cast<const TVFormatVideo*>(&movie.Formats().Selected());
    if (!format) throw EError(QString("%1 is not a video format.").arg(movie.Formats().Selected().Title()));
    return *format;
}

QString HttpAddress(const QString& address) {
    const bool hasScheme =
        address.startsWith("http://", Qt::CaseInsensitive) || address.startsWith("https://", Qt::CaseInsensitive);
    return address.isEmpty() || hasScheme ? address : "http://" + address;
}

}  // namespace

TVExporterVideo::TVExporterVideo(TVMovie& movie, TVGroup& group) : TVExporterWic(movie, group) {
    const TVFormatVideo& format = SelectedVideoFormat(movie);
    SetFileExtension(".mp4");
    // The writers take whole frames a second, and the frames must be as far apart as the file says they are.
    SetFrameRate(static_cast<float>(Round(format.FrameRate)));
    FQuality = format.Quality;
    // The encoders halve the colour planes.
    FWidthDivFactor = FHeightDivFactor = 2;
    SetHtml(format.CanHavePlayer() && movie.Player().Enabled);
    HtmlTemplate().SetTemplate(VApp().DirTemplates() + "video.html");
}

void TVExporterVideo::Initialize() {
    TVExporterWic::Initialize();
    FAudioDataSize = 0;
}

void TVExporterVideo::Finalize() {
    if (Completed()) AddCreatedFile(Output());
    TVExporterWic::Finalize();
}

void TVExporterVideo::FillHtmlTemplate(TVTemplate& page) const {
    TVExporterWic::FillHtmlTemplate(page);
    QString type = FileExtension();
    while (type.startsWith('.')) type.remove(0, 1);
    page.Replace("<!--Type-->", "video/" + type);
    page.Replace("<!--Autoplay-->", Player().PlayBtn ? "false" : "true");
    page.Replace("<!--AtEndAction-->", QString::number(Player().AtEndAction));
    page.Replace("<!--AtEndURL-->", HttpAddress(Player().AtEndURL));
}

void TVExporterVideo::BindFeeds(TVideoFeed& video, TAudioFeed& audio) {
    if (audio.FeedSampleFormat != TSampleFormat::Float) throw EError("The sound of a movie is mixed as floats.");
    video.Crf = FQuality;
    video.Width = Width();
    video.Height = Height();
    video.FrameRate = Round(FrameRate());
    video.BufferFeed = [this, &video] { FillVideoBuffer(video); };
    audio.BufferFeed = [this, &audio] { FillAudioBuffer(audio); };
}

void TVExporterVideo::FillVideoBuffer(TVideoFeed& video) const {
    video.LendPicture(Bitmap());
}

void TVExporterVideo::FillAudioBuffer(TAudioFeed& audio) {
    const auto bytesPerSecond = static_cast<double>(audio.FeedBytesPerSec());
    const double audioClock = static_cast<double>(FAudioDataSize) / bytesPerSecond * 1000;
    const double chunkDuration = audio.BufferSize() / bytesPerSecond * 1000;
    const std::span samples(reinterpret_cast<float*>(audio.Buffer()), audio.BufferSize() / sizeof(float));
    Watcher().Playback(samples, static_cast<float>(audioClock), static_cast<float>(chunkDuration));
    FAudioDataSize += audio.BufferSize();
}
