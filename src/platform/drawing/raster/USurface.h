// An image being drawn on, which knows the part of it that is not blank.
#pragma once

#include <QImage>
#include <QPainter>

/// Coordinates are pixels.
class TSurface {
public:
    TSurface() = default;
    explicit TSurface(QImage pixels) : Pixels(std::move(pixels)) {}

    /// Its pixel ratio is 1, and nothing shares it while it is drawn on.
    QImage Pixels;
    /// Everything outside is transparent.
    QRect Touched;

    QRect Bounds() const { return Pixels.rect(); }

    /// A painter clipped to `clip`, for drawing inside `area`. Leave its transform and opacity as they were.
    QPainter& Painter(const QRect& area, const QRect& clip);
    void EndPainting();

    void Clear(const QRect& area, const QColor& color);
    /// `path` may reach any distance beyond `clip`.
    void Fill(const QPainterPath& path, const QBrush& brush, const QRect& clip, bool antialias, float opacity = 1);
    /// Lays `image`, its corner at `origin`, over what is inside `clip`.
    void Blend(const QImage& image, QPoint origin, const QRect& clip, float opacity);

private:
    QPainter FPainter;
    QRect FPainterClip;
};
