#include "controls/canvas/UD2DPaintBox.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>

#include "platform/base/UNumbers.h"
#include "platform/drawing/UImaging.h"

namespace {

/// The pixels of the window's own buffer that lie under `area`, shared and not copied.
/// Null when the painter does not lead to such a buffer, or `area` does not fall on whole pixels of it.
QImage WindowPixels(const QPainter& painter, const QRect& area) {
    const auto* window = dynamic_cast<const QImage*>(painter.paintEngine()->paintDevice());
    if (!window || (window->format() != QImage::Format_RGB32 && window->format() != kImageFormat)) return {};

    const QTransform toWindow = painter.deviceTransform();
    const QRectF exact = toWindow.mapRect(QRectF(area));
    const QRect place = exact.toRect();
    if (toWindow.type() > QTransform::TxScale || exact != place || !window->rect().contains(place)) return {};

    auto* first = const_cast<uchar*>(window->constScanLine(place.y())) + place.x() * sizeof(QRgb);
    QImage pixels(first, place.width(), place.height(), window->bytesPerLine(), kImageFormat);
    pixels.setDevicePixelRatio(toWindow.m11());
    return pixels;
}

}  // namespace

TShiftState TShiftState::From(const QSinglePointEvent& event) {
    return {.Shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .Ctrl = event.modifiers().testFlag(Qt::ControlModifier),
            .Alt = event.modifiers().testFlag(Qt::AltModifier),
            .Left = event.buttons().testFlag(Qt::LeftButton),
            .Right = event.buttons().testFlag(Qt::RightButton),
            .Middle = event.buttons().testFlag(Qt::MiddleButton),
            .Double = event.type() == QEvent::MouseButtonDblClick};
}

TD2DPaintBox::TD2DPaintBox(QWidget* parent, const QString& name) : TControl(parent, name) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TD2DPaintBox::Refresh() {
    FBackBuffer = {};
    FD2DCanvas.Refresh();
    update();
    OnRefresh();
}

void TD2DPaintBox::MouseDown(const QMouseEvent& event) {
    const QPointer self(this);
    setFocus(Qt::MouseFocusReason);
    if (!self) return;
    const auto [x, y] = TPointF::From(event.position());
    if (event.button() == Qt::RightButton) {
        D2DRightMouseDown(x, y);
    } else if (event.button() == Qt::LeftButton || event.button() == Qt::MiddleButton) {
        D2DMouseDown(TShiftState::From(event), x, y);
    }
}

void TD2DPaintBox::MouseMove(const QMouseEvent& event) {
    const auto [x, y] = TPointF::From(event.position());
    if (IsMouseCaptured()) {
        D2DMouseDrag(TShiftState::From(event), x, y);
    } else {
        D2DMouseHover(x, y);
    }
}

void TD2DPaintBox::MouseUp(const QMouseEvent& event) {
    const auto [x, y] = TPointF::From(event.position());
    D2DMouseUp(TShiftState::From(event), x, y);
}

void TD2DPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Outside the region the window holds other widgets' pixels, which a whole frame would overwrite.
    if (event->region() == QRegion(rect())) {
        if (QImage pixels = WindowPixels(painter, rect()); !pixels.isNull()) return DrawFrame(pixels);
    }

    const double ratio = devicePixelRatio();
    const QSize pixelSize(Ceil(width() * ratio), Ceil(height() * ratio));
    if (FBackBuffer.size() != pixelSize) {
        FBackBuffer = QImage(pixelSize, kImageFormat);
        FBackBuffer.fill(ToQColor(Color()));
    }
    FBackBuffer.setDevicePixelRatio(ratio);
    DrawFrame(FBackBuffer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, FBackBuffer);
}

void TD2DPaintBox::DrawFrame(QImage& target) {
    FD2DCanvas.SetTarget(&target);
    FD2DCanvas.BeginDraw();
    const auto finish = qScopeGuard([this] {
        FD2DCanvas.EndDraw();
        FD2DCanvas.SetTarget(nullptr);
    });
    D2DPaint();
}
