#include "editor/shell/dialogs/media/UViewVideo.h"

#include "controls/base/UDock.h"
#include "editor/shell/dialogs/media/UVTrimBar.h"
#include "editor/shell/dialogs/media/UVViewer.h"
#include "media/resources/UVResourceCollection.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr QSize kClientSize(778, 608);

}  // namespace

bool TViewVideo::Execute(const QString& fileName, float playhead, bool canFlip, TVCropAndFlip& crop) {
    TViewVideo form(fileName);
    form.ShowCrop(crop);
    form.SetFlipsEnabled(canFlip);
    if (form.FResourceVideo) form.FResourceVideo->Seek(Trunc<std::int64_t>(playhead));
    return form.Run(crop);
}

TViewVideo::TViewVideo(const QString& fileName) : TViewMedia(fileName, kClientSize) {
    FTrimBar = new TVTrimBar(this);
    FTrimBar->SetHandleColor(kWhite);
    FTrimBar->SetHandleHoverColor(kSilver);
    FTrimBar->SetBarOutlineColor(0xC08000);
    FTrimBar->SetBarInnerColor(0x2C2C2C);
    Dock(*FTrimBar, TAlign::Bottom);
    // The dialog picks the frame to crop on; the range of the clip is set on the timeline.
    FTrimBar->hide();
    FTrimBar->OnChange = [this] {
        if (FResourceVideo && !IsDone()) FResourceVideo->Seek(FTrimBar->Position());
    };
    LoadVideo();
}

TViewVideo::~TViewVideo() {
    if (FResourceVideo) FResourceVideo->StopSeeking();
}

void TViewVideo::LoadVideo() {
    auto video = std::make_unique<TVResourceVideo>(VResourceCollection());
    if (!video->Load(Filename()) || !video->Reader().HasVideo()) return;
    FResourceVideo = std::move(video);
    const TFFmpegReaderVideo& frames = FResourceVideo->Reader().Video();
    Viewer().LoadVideoFrameSize({frames.Width(), frames.Height()});
    FFrameBinding = FResourceVideo->BindUpdateBitmap([this] {
        FResourceVideo->Tag = 0;
        Viewer().UpdateBitmap(FResourceVideo->Reader().Video().Buffer());
    });
    FTrimBar->SetMin(0);
    FTrimBar->SetMax(Trunc(FResourceVideo->Reader().Duration()));
    FTrimBar->SetIntervalStart(0);
    FTrimBar->SetIntervalEnd(FTrimBar->Max());
}
