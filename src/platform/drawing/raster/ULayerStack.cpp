#include "platform/drawing/raster/ULayerStack.h"

#include "platform/drawing/UImaging.h"
#include "platform/drawing/pixels/UPixels.h"

void TLayerStack::Begin(QImage& target, const QRect& touched) {
    // The layers of a frame that never ended are dropped unseen: their target may be gone.
    if (FDepth > 0 || (!FBuffers.empty() && FBuffers.front().Pixels.size() != target.size())) ReleaseBuffers();
    FEntries.clear();
    FDepth = 0;
    FTarget.EndPainting();
    // A second image on the same pixels, so that `QPainter` does not apply the pixel ratio behind our back.
    FTarget.Pixels = QImage(target.bits(), target.width(), target.height(), target.bytesPerLine(), kImageFormat);
    FTarget.Touched = touched;
}

QRect TLayerStack::End() {
    while (!FEntries.empty()) Pop();
    FTarget.EndPainting();
    FTarget.Pixels = {};
    return std::exchange(FTarget.Touched, {});
}

void TLayerStack::PushClip(const QRect& clip) {
    FEntries.push_back({.Clip = clip});
}

void TLayerStack::PushLayer(float opacity, std::optional<QPainterPath> mask) {
    const QRect clip = !(opacity > 0) ? QRect() : mask ? TouchedPixels(mask->controlPointRect(), Clip()) : Clip();
    if (clip.isEmpty() || (opacity >= 1 && !mask)) return PushClip(clip);

    if (FDepth == FBuffers.size()) FBuffers.emplace_back(TransparentImage(FTarget.Pixels.size()));
    FEntries.push_back({clip, true, std::min(opacity, 1.0f), std::move(mask)});
    ++FDepth;
}

void TLayerStack::Pop() {
    if (FEntries.empty()) return;
    const TEntry entry = std::move(FEntries.back());
    FEntries.pop_back();
    if (!entry.HasBuffer) return;

    TSurface& layer = FBuffers[--FDepth];
    layer.EndPainting();
    if (entry.Mask) {
        // A painter remembers its last brush, and sharing the buffer with it would cost a copy at the next write.
        const QImage& pixels = layer.Pixels;
        const QImage texture(pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), kImageFormat);
        Top().Fill(*entry.Mask, QBrush(texture), layer.Touched, true, entry.Opacity);
    } else {
        Top().Blend(layer.Pixels, {}, layer.Touched, entry.Opacity);
    }
    layer.Clear(layer.Bounds(), Qt::transparent);
}

void TLayerStack::BlendOpenLayersOnto(TSurface& copy) const {
    for (std::size_t depth = 0; depth < FDepth; ++depth) {
        copy.Blend(FBuffers[depth].Pixels, {}, FBuffers[depth].Touched, 1);
    }
}
