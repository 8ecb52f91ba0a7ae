// Exporting MP4 through the MP4 sink: H.264 and AAC, with the index in front so that the page plays it at once.
#pragma once

#include <memory>

#include "editor/export/video/UVExporterVideo.h"

class TMFWritter;

class TVExporterMF final : public TVExporterVideo {
public:
    /// The output must end in ".mp4".
    TVExporterMF(TVMovie& movie, TVGroup& group);
    ~TVExporterMF() override;

private:
    void Initialize() override;
    void Finalize() override;
    void WriteFrame() override;

    std::unique_ptr<TMFWritter> FWritter;
};
