// The exporters that paint each frame into an off-screen picture of the output's size.
#pragma once

#include <QImage>

#include "editor/export/engine/UVExporter.h"

class TDeviceContext;

class TVExporterWic : public TVExporter {
public:
    ~TVExporterWic() override;

protected:
    TVExporterWic(TVMovie& movie, TVGroup& group);

    void Initialize() override;
    void Finalize() override;
    void PaintFrame() override;

    /// The frame just painted: opaque, premultiplied 32-bit. One picture serves every frame.
    const QImage& Bitmap() const { return FBitmap; }

private:
    QImage FBitmap;
    std::unique_ptr<TDeviceContext> FContext;
    std::unique_ptr<TD2DCanvas> FD2DCanvas;
};
