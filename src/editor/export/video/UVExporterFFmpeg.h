// Exporting WEBM and WMV, and MP4 where the MP4 sink cannot be used, through the FFmpeg writer.
#pragma once

#include <memory>

#include "editor/export/video/UVExporterVideo.h"

class TFFmpegWritter;

class TVExporterFFmpeg final : public TVExporterVideo {
public:
    /// The container and codecs follow from the output's extension.
    TVExporterFFmpeg(TVMovie& movie, TVGroup& group);
    ~TVExporterFFmpeg() override;

private:
    void Initialize() override;
    void Finalize() override;
    void WriteFrame() override;
    void Flush() override;

    std::unique_ptr<TFFmpegWritter> FWritter;
};
