#include "editor/export/engine/UVExporterWic.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/movie/UVMovie.h"

TVExporterWic::TVExporterWic(TVMovie& movie, TVGroup& group) : TVExporter(movie, group) {}

TVExporterWic::~TVExporterWic() = default;

void TVExporterWic::Initialize() {
    TVExporter::Initialize();
    FBitmap = QImage(Width(), Height(), QImage::Format_ARGB32_Premultiplied);
    if (FBitmap.isNull())
        throw EError(QString("There is no memory for frames of %1 x %2 pixels.").arg(Width()).arg(Height()));
    FContext = std::make_unique<TDeviceContext>();
    FContext->SetTarget(&FBitmap);
    FD2DCanvas = std::make_unique<TD2DCanvas>(*FContext);
}

void TVExporterWic::Finalize() {
    FD2DCanvas.reset();
    FContext.reset();
    FBitmap = {};
    TVExporter::Finalize();
}

void TVExporterWic::PaintFrame() {
    FD2DCanvas->BeginDraw();
    FD2DCanvas->Clear(ToColorF(BackgroundColor()));
    TVMovie::PaintActionContentsTo(*FD2DCanvas, FrameMatrix(), Group());
    FD2DCanvas->EndDraw();
}
