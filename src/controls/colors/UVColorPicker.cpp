#include "controls/colors/UVColorPicker.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "controls/base/UControlPaint.h"
#include "controls/cursors/UUtilsCursors.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kSwatchSide = 64;
constexpr int kSwatchOffset = 16;
constexpr int kOutlineWidth = 4;
/// The outline is centred on the swatch's edge.
constexpr QMargins kOutlineSpread = QMargins() + kOutlineWidth / 2;

}  // namespace

std::optional<TColor> TVColorPicker::Execute() {
    // What the program has just changed, such as an effect switched off for the pick, belongs in the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    TVColorPicker picker(screen ? *screen : *QGuiApplication::primaryScreen());
    picker.ShowModal();
    return picker.FResult;
}

QRect TVColorPicker::SwatchRect(QPoint pointer, const QRect& area) {
    constexpr int kAfter = kSwatchOffset;
    constexpr int kBefore = -kSwatchOffset - kSwatchSide;
    for (const QPoint offset : {QPoint(kAfter, kAfter), {kBefore, kAfter}, {kBefore, kBefore}, {kAfter, kBefore}}) {
        const QRect swatch(pointer + offset, QSize(kSwatchSide, kSwatchSide));
        if (area.contains(swatch)) return swatch;
    }
    return {};
}

// As a pop-up it lies over the desktop's panels and over the pop-ups that are open, and it does not close them.
TVColorPicker::TVColorPicker(QScreen& screen)
    : TDialog(Qt::Popup),
      FBitmap(screen.grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32)),
      FPointer(QCursor::pos() - screen.geometry().topLeft()) {
    setGeometry(screen.geometry());
    setCursor(ScreenCursor(cursorColorPicker));
}

TColor TVColorPicker::ColorAt(QPointF point) const {
    const int x = Clamp(Floor(point.x() * FBitmap.width() / width()), 0, FBitmap.width() - 1);
    const int y = Clamp(Floor(point.y() * FBitmap.height() / height()), 0, FBitmap.height() - 1);
    return FromQColor(FBitmap.pixelColor(x, y));
}

void TVColorPicker::Paint(QPainter& painter) {
    painter.drawImage(rect(), FBitmap);
    const QRect swatch = SwatchRect(FPointer.toPoint(), rect());
    if (swatch.isEmpty()) return;
    FillRect(painter, swatch, ColorAt(FPointer));
    FrameRect(painter, swatch + kOutlineSpread, kBlack, kOutlineWidth);
}

void TVColorPicker::MouseMove(const QMouseEvent& event) {
    for (const QPointF pointer : {std::exchange(FPointer, event.position()), event.position()}) {
        update(SwatchRect(pointer.toPoint(), rect()) + kOutlineSpread);
    }
}

void TVColorPicker::MouseDown(const QMouseEvent& event) {
    // A press on another monitor has no colour in the picture.
    if (QRectF(rect()).contains(event.position())) FResult = ColorAt(event.position());
    setAttribute(Qt::WA_NoMouseReplay);
    close();
}
