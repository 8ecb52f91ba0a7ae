// The situation a movie is painted in, which tells painters how to trade quality for speed.
#pragma once

#include "platform/base/UScope.h"
#include "platform/drawing/UDeviceContext.h"

enum TVRenderingMode { renderingEdit, renderingScrub, renderingPlay, renderingExport };

struct TVRenderingParams {
    TVRenderingMode Mode = renderingEdit;

    bool Transitions() const { return Mode != renderingEdit; }
    bool Effects() const { return true; }
    /// Sound is mixed only once its data has arrived.
    bool Wait() const { return Mode == renderingExport; }
    /// For a picture that is drawn scaled.
    TInterpolation Interpolation() const {
        return Mode == renderingExport ? TInterpolation::Cubic : TInterpolation::Linear;
    }
};

/// Each thread has its own, in editing mode at first: an export never changes how the views paint, and a thumbnail
/// never makes the audio thread wait.
TVRenderingParams& RenderingParams();

/// The thread's mode for the length of a scope.
class [[nodiscard]] TVRenderingScope {
public:
    explicit TVRenderingScope(TVRenderingMode mode) : FMode(RenderingParams().Mode, mode) {}

private:
    TScopedValue<TVRenderingMode> FMode;
};
