// Exporting frames as pictures, one file each: the PNG still of the movie.
#pragma once

#include "editor/export/engine/UVExporterWic.h"

class TVExporterImages final : public TVExporterWic {
public:
    /// Writes PNG; an output ending in ".bmp", ".jpg" or ".gif" gets that type.
    TVExporterImages(TVMovie& movie, TVGroup& group);
    ~TVExporterImages() override;

    /// "Demo.png" for the first frame, then "Demo1.png", "Demo2.png" and so on.
    QString Output() const override;

private:
    void Validate() const override;
    void Initialize() override;
    void WriteFrame() override;

    int FCount = 0;
};
