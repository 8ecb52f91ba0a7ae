// Cutting a path down to what matters inside a window, so that its cost does not grow with what lies outside.
#pragma once

#include <QPainterPath>
#include <vector>

/// Whether `rect`, which may be flat, lies in `window`.
bool LiesWithin(const QRectF& rect, const QRectF& window);

enum class TOpenFigures { Keep, Close };

/// A path that fills and runs through `window` as `path` does, but stays close to it elsewhere.
QPainterPath ConfinedPath(const QPainterPath& path, const QRectF& window, TOpenFigures openFigures);

struct TPathStretch {
    QPainterPath Path;
    /// How far along its figure the stretch starts.
    double Distance = 0;
};

/// The unbroken stretches of `path` that pass through `window`.
std::vector<TPathStretch> VisibleStretches(const QPainterPath& path, const QRectF& window);
