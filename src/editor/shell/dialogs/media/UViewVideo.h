// The dialog that mirrors and crops a video or a screen recording, on the frame at the playhead.
#pragma once

#include <memory>

#include "editor/shell/dialogs/media/UViewMedia.h"
#include "media/resources/UVResourceVideo.h"

class TVTrimBar;

class TViewVideo : public TViewMedia {
public:
    /// Shows the frame at `playhead` (ms). Without `canFlip` the flips are shown as they are and cannot be changed.
    static bool Execute(const QString& fileName, float playhead, bool canFlip, TVCropAndFlip& crop);

    ~TViewVideo() override;

    TVTrimBar& TrimBar() const { return *FTrimBar; }

private:
    explicit TViewVideo(const QString& fileName);

    bool IsLoaded() const override { return FResourceVideo != nullptr; }
    bool AlwaysShowsCrop() const override { return true; }
    void LoadVideo();

    /// The dialog's own reading position, apart from any item of the movie.
    std::unique_ptr<TVResourceVideo> FResourceVideo;
    TVFrameBinding FFrameBinding;
    TVTrimBar* FTrimBar = nullptr;
};
