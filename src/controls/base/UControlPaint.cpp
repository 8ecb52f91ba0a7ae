#include "controls/base/UControlPaint.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

void PaintLine(QPainter& painter, const QRect& rect, const QString& text, const TControlFont& font,
               Qt::Alignment alignment, bool isClipped) {
    painter.save();
    if (isClipped) painter.setClipRect(rect.adjusted(0, -font.Size, 0, font.Size), Qt::IntersectClip);
    painter.setFont(font.ToQt());
    painter.setPen(ToQColor(font.Color));
    // Qt leaves the leading out of a single line, but some fonts keep their accents in it.
    const QRectF line = QRectF(rect).adjusted(0, QFontMetricsF(painter.font()).leading(), 0, 0);
    painter.drawText(line, static_cast<int>(alignment) | Qt::TextSingleLine | Qt::TextDontClip, text);
    painter.restore();
}

}  // namespace

void FillRect(QPainter& painter, const QRect& rect, TColor color) {
    painter.fillRect(rect, ToQColor(color));
}

void FrameRect(QPainter& painter, const QRect& rect, TColor color, int width) {
    FillRect(painter, {rect.x(), rect.y(), rect.width(), width}, color);
    FillRect(painter, {rect.x(), rect.y() + rect.height() - width, rect.width(), width}, color);
    FillRect(painter, {rect.x(), rect.y(), width, rect.height()}, color);
    FillRect(painter, {rect.x() + rect.width() - width, rect.y(), width, rect.height()}, color);
}

void PaintText(QPainter& painter, const QRect& rect, const QString& text, const TControlFont& font,
               Qt::Alignment alignment) {
    PaintLine(painter, rect, text, font, alignment, true);
}

void PaintElidedText(QPainter& painter, const QRect& rect, const QString& text, const TControlFont& font,
                     Qt::Alignment alignment) {
    PaintText(painter, rect, QFontMetricsF(font.ToQt()).elidedText(text, Qt::ElideRight, rect.width()), font,
              alignment);
}

void PaintGlyph(QPainter& painter, const QRect& rect, const QString& glyph, const TControlFont& font,
                Qt::Alignment alignment) {
    PaintLine(painter, rect, glyph, font, alignment, false);
}
