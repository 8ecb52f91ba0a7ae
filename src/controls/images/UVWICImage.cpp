#include "controls/images/UVWICImage.h"

#include <QPainter>

#include "platform/drawing/UImaging.h"

bool TVWICImage::LoadFromFile(const QString& fileName) {
    try {
        FHandle = LoadImage(fileName);
        return true;
    } catch (const EImageError&) {
        return false;
    }
}

void TVWICImage::Draw(QPainter& painter, const QRect& rect) const {
    if (FHandle.isNull() || rect.isEmpty()) return;
    painter.drawImage(rect, ScaleImage(FHandle, rect.size() * painter.device()->devicePixelRatio()));
}
