#include "platform/desktop/UDesktop.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/base/UNumbers.h"

namespace {

// A monitor's top-left corner has the same coordinates in both systems; Qt scales about it.
QRectF ScaleAboutCorner(const QRect& rect, const QScreen& screen, double factor) {
    const QPointF corner = screen.geometry().topLeft();
    return {corner + (rect.topLeft() - corner) * factor, QSizeF(rect.size()) * factor};
}

}  // namespace

QRect ToDevicePixels(const QRect& logical, const QScreen& screen) {
    return ScaleAboutCorner(logical, screen, screen.devicePixelRatio()).toRect();
}

QRect ToLogicalPixels(const QRect& device, const QScreen& screen) {
    return ScaleAboutCorner(device, screen, 1 / screen.devicePixelRatio()).toAlignedRect();
}

QRect ToNearestLogicalPixels(const QRect& device, const QScreen& screen) {
    const QRectF logical = ScaleAboutCorner(device, screen, 1 / screen.devicePixelRatio());
    return {logical.topLeft().toPoint(), logical.size().toSize()};
}

QScreen& ScreenNearDevicePixel(QPoint pixel) {
    const auto distance = [pixel](const QScreen* screen) {
        const QRect area = ToDevicePixels(screen->geometry(), *screen);
        const QPoint nearest(Clamp(pixel.x(), area.left(), area.right()), Clamp(pixel.y(), area.top(), area.bottom()));
        return (nearest - pixel).manhattanLength();
    };
    return *std::ranges::min(QGuiApplication::screens(), {}, distance);
}
