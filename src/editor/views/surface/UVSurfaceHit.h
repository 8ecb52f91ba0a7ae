// What lies under a point of the canvas.
#pragma once

#include "foundation/bus/UCursorTypes.h"
#include "platform/base/UObserver.h"
#include "platform/drawing/UGeometry.h"

class TVActionContent;
class TVControl;
class TVHandle;
class TVSurface;

struct TVSurfaceHit {
    enum THitTest { hitNone, hitCanvas, hitMedia, hitMediaHandle, hitMediaControl, hitSketch };

    THitTest Kind = hitNone;
    TObserver<TObservable> Object{};

    // Each is null for a hit of another kind, and once its object is gone.
    TVActionContent* Media() const;
    TVHandle* Handle() const;
    TVControl* Control() const;

    TCursor Cursor() const;
    bool operator==(const TVSurfaceHit& other) const {
        return Kind == other.Kind && Object.Get() == other.Object.Get();
    }
};

/// A sketch takes everything. Otherwise the controls and handles of the selection come before any item.
TVSurfaceHit HitTestAt(const TVSurface& view, TPointF point);
