#include "support/UTestDrawing.h"

#include <ostream>

#include "platform/drawing/UImaging.h"

QImage Painted(QSize size, const std::function<void(TDeviceContext&)>& paint, double pixelRatio) {
    TDeviceContext context(size * pixelRatio, pixelRatio);
    context.BeginDraw();
    paint(context);
    context.EndDraw();
    return context.Target();
}

QImage SolidImage(QSize size, const QColor& color) {
    QImage image(size, kImageFormat);
    image.fill(color);
    return image;
}

QRect InkedPixels(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) inked |= QRect(x, y, 1, 1);
    return inked;
}

double InkedArea(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
    return sum / 255;
}

int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    const QImage first = a.convertToFormat(kImageFormat), second = b.convertToFormat(kImageFormat);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *rowA = first.constScanLine(y), *rowB = second.constScanLine(y);
        for (int i = 0; i < a.width() * 4; ++i) largest = std::max(largest, std::abs(rowA[i] - rowB[i]));
    }
    return largest;
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}
