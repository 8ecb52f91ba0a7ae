// The clips and layers that are open on a target.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/drawing/raster/USurface.h"

/// Coordinates are pixels. A layer's buffer is as large as the target and is kept blank for the next layer, so that
/// only the pixels drawn into it are ever composited and cleared.
class TLayerStack {
public:
    /// Starts a frame on the pixels of `target`, of which only `touched` is not blank.
    void Begin(QImage& target, const QRect& touched);
    /// Pops everything and returns the part of the target that is not blank.
    QRect End();

    /// Where drawing goes now.
    TSurface& Top() { return FDepth == 0 ? FTarget : FBuffers[FDepth - 1]; }
    /// Empty outside a frame.
    QRect Clip() const { return FEntries.empty() ? FTarget.Bounds() : FEntries.back().Clip; }

    /// `clip` lies inside the current one.
    void PushClip(const QRect& clip);
    void PushLayer(float opacity, std::optional<QPainterPath> mask);
    void Pop();
    /// Lays what the open layers hold over a copy of the target, without their opacities and masks.
    void BlendOpenLayersOnto(TSurface& copy) const;

    void ReleaseBuffers() { FBuffers.clear(); }

private:
    struct TEntry {
        QRect Clip;
        bool HasBuffer = false;
        float Opacity = 1;
        std::optional<QPainterPath> Mask;
    };

    TSurface FTarget;
    std::vector<TEntry> FEntries;
    std::deque<TSurface> FBuffers;
    /// How many of the buffers are in use.
    std::size_t FDepth = 0;
};
