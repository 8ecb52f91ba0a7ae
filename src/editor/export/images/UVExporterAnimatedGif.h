// Exporting the movie as an animated GIF that loops for ever, each frame with a palette of its own.
#pragma once

#include <memory>

#include "editor/export/engine/UVExporterWic.h"

class TGifWriter;

class TVExporterAnimatedGif final : public TVExporterWic {
public:
    /// At the frame rate of the movie's GIF format, with the page. Throws `EFileError` when its template cannot be
    /// read.
    TVExporterAnimatedGif(TVMovie& movie, TVGroup& group);
    ~TVExporterAnimatedGif() override;

    /// A GIF counts its delays in hundredths of a second: the frames are that far apart, and so the rate becomes
    /// the nearest one that keeps the animation in real time: 15 frames a second become 14.29.
    static int DelayOf(float frameRate);

private:
    void Initialize() override;
    void Finalize() override;
    void WriteFrame() override;
    double FrameStep() const override;

    int FDelay = 0;
    std::unique_ptr<TGifWriter> FEncoder;
};
