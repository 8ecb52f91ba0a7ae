#include "platform/drawing/raster/USurface.h"

#include "platform/drawing/pixels/UPixels.h"
#include "platform/drawing/raster/UPathPieces.h"

namespace {

// Qt's rasteriser takes paths that reach this far past the clip in its stride; longer ones we cut ourselves.
constexpr double kUncutMargin = 512;

}  // namespace

QPainter& TSurface::Painter(const QRect& area, const QRect& clip) {
    Touched |= area;
    if (!FPainter.isActive()) {
        FPainter.begin(&Pixels);
        FPainterClip = Bounds();
    }
    if (clip != FPainterClip) FPainter.setClipRect(FPainterClip = clip);
    return FPainter;
}

void TSurface::EndPainting() {
    if (FPainter.isActive()) FPainter.end();
}

void TSurface::Clear(const QRect& area, const QColor& color) {
    if (color.alpha() > 0) {
        FillPixels(Pixels, area, qPremultiply(color.rgba()));
        Touched |= area;
    } else {
        FillPixels(Pixels, area & Touched, 0);
        if (area.contains(Touched)) Touched = {};
    }
}

void TSurface::Fill(const QPainterPath& path, const QBrush& brush, const QRect& clip, bool antialias, float opacity) {
    const QRect area = TouchedPixels(path.controlPointRect(), clip);
    if (area.isEmpty()) return;
    const QRectF window = QRectF(clip).adjusted(-kUncutMargin, -kUncutMargin, kUncutMargin, kUncutMargin);
    // Hard edges are rounded, possibly outwards.
    QPainter& painter = Painter(antialias ? area : area.adjusted(-1, -1, 1, 1) & clip, clip);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setOpacity(opacity);
    painter.fillPath(ConfinedPath(path, window, TOpenFigures::Close), brush);
    painter.setOpacity(1);
}

void TSurface::Blend(const QImage& image, QPoint origin, const QRect& clip, float opacity) {
    const QRect area = QRect(origin, image.size()) & clip;
    if (area.isEmpty()) return;
    BlendImage(Pixels, area, image, origin, opacity);
    Touched |= area;
}
