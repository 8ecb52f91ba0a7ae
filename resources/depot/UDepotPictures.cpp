#include "UDepotPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr QSize kMovieSize = {1280, 720};
constexpr int kBadgeSide = 256;

QImage Canvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Glow(QPainter& painter, QPointF center, double radius, QColor color) {
    QRadialGradient glow(center, radius);
    glow.setColorAt(0, color);
    color.setAlpha(0);
    glow.setColorAt(1, color);
    painter.fillRect(QRect({}, kMovieSize), glow);
}

QImage Midnight() {
    QImage image = Canvas(kMovieSize);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 1280, 720);
    ground.setColorAt(0, QColor(0x16, 0x1E, 0x3A));
    ground.setColorAt(1, QColor(0x35, 0x1C, 0x4A));
    painter.fillRect(image.rect(), ground);
    Glow(painter, {280, 180}, 620, QColor(0x2F, 0x6F, 0xD0, 110));
    Glow(painter, {1080, 620}, 520, QColor(0xC0, 0x3A, 0x9A, 80));
    return image;
}

QImage Sunrise() {
    QImage image = Canvas(kMovieSize);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, 720);
    ground.setColorAt(0, QColor(0xF5, 0x6F, 0x6C));
    ground.setColorAt(1, QColor(0xFD, 0xC0, 0x7E));
    painter.fillRect(image.rect(), ground);
    Glow(painter, {900, 560}, 420, QColor(0xFF, 0xF1, 0xC8, 150));
    return image;
}

QImage Graphite() {
    QImage image = Canvas(kMovieSize);
    QPainter painter(&image);
    QRadialGradient ground(QPointF(640, 330), 820);
    ground.setColorAt(0, QColor(0x42, 0x47, 0x4D));
    ground.setColorAt(1, QColor(0x14, 0x16, 0x18));
    painter.fillRect(image.rect(), ground);
    return image;
}

QImage Blueprint() {
    QImage image = Canvas(kMovieSize);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, 720);
    ground.setColorAt(0, QColor(0x1F, 0x52, 0x94));
    ground.setColorAt(1, QColor(0x17, 0x3E, 0x73));
    painter.fillRect(image.rect(), ground);
    // Fine lines every 20 px and stronger ones every 100 px, on pixel centres so that they stay sharp.
    for (int step : {20, 100}) {
        painter.setPen(QPen(QColor(255, 255, 255, step == 20 ? 26 : 60), 1));
        for (int x = 0; x <= 1280; x += step) painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, 720));
        for (int y = 0; y <= 720; y += step) painter.drawLine(QPointF(0, y + 0.5), QPointF(1280, y + 0.5));
    }
    return image;
}

QImage Paper() {
    QImage image = Canvas(kMovieSize);
    image.fill(QColor(0xF4, 0xF1, 0xEA));
    // A fixed sequence of grains, so that every run draws the same paper.
    std::uint32_t seed = 1;
    for (int y = 0; y < 720; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 1280; ++x) {
            seed = seed * 1664525 + 1013904223;
            const int grain = static_cast<int>(seed >> 29) - 4;
            row[x] = qRgb(qRed(row[x]) + grain, qGreen(row[x]) + grain, qBlue(row[x]) + grain);
        }
    }
    QPainter painter(&image);
    QRadialGradient vignette(QPointF(640, 360), 900);
    vignette.setColorAt(0.5, QColor(0x60, 0x50, 0x30, 0));
    vignette.setColorAt(1, QColor(0x60, 0x50, 0x30, 40));
    painter.fillRect(image.rect(), vignette);
    return image;
}

/// A badge's disc, lit from above, on a soft shadow. `mark` draws on it with a thick round white pen.
QImage Disc(QColor top, QColor bottom, const std::function<void(QPainter&)>& mark) {
    QImage image = Canvas({kBadgeSide, kBadgeSide});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shadow(QPointF(128, 136), 124);
    shadow.setColorAt(0.8, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(128, 136), 124, 124);
    QLinearGradient face(0, 16, 0, 240);
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    painter.setBrush(face);
    painter.drawEllipse(QPointF(128, 128), 108, 108);
    painter.setPen(QPen(Qt::white, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    mark(painter);
    return image;
}

QImage Check() {
    return Disc(QColor(0x56, 0xB8, 0x5A), QColor(0x38, 0x8E, 0x3C), [](QPainter& painter) {
        painter.drawPolyline(QPolygonF({{78, 132}, {112, 166}, {180, 96}}));
    });
}

QImage Cross() {
    return Disc(QColor(0xEF, 0x53, 0x50), QColor(0xC6, 0x28, 0x28), [](QPainter& painter) {
        painter.drawLine(QPointF(88, 88), QPointF(168, 168));
        painter.drawLine(QPointF(168, 88), QPointF(88, 168));
    });
}

QImage Info() {
    return Disc(QColor(0x42, 0xA5, 0xF5), QColor(0x15, 0x65, 0xC0), [](QPainter& painter) {
        painter.drawLine(QPointF(128, 118), QPointF(128, 178));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(128, 80), 16, 16);
    });
}

QImage Warning() {
    QImage image = Canvas({kBadgeSide, kBadgeSide});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF triangle({{128, 30}, {236, 220}, {20, 220}});
    painter.setPen(QPen(QColor(0, 0, 0, 60), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawPolygon(triangle.translated(0, 8));
    painter.setPen(QPen(QColor(0xFF, 0xB3, 0x00), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xFF, 0xB3, 0x00));
    painter.drawPolygon(triangle);
    painter.setPen(QPen(QColor(0x2B, 0x2B, 0x2B), 24, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(128, 96), QPointF(128, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2B, 0x2B, 0x2B));
    painter.drawEllipse(QPointF(128, 190), 14, 14);
    return image;
}

QImage Star() {
    QImage image = Canvas({kBadgeSide, kBadgeSide});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double angle = (i * 36 - 90) * M_PI / 180;
        const double radius = i % 2 ? 50 : 112;
        star << QPointF(128 + radius * std::cos(angle), 136 + radius * std::sin(angle));
    }
    painter.setPen(QPen(QColor(0, 0, 0, 60), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawPolygon(star.translated(0, 7));
    QLinearGradient face(0, 24, 0, 240);
    face.setColorAt(0, QColor(0xFF, 0xD5, 0x4F));
    face.setColorAt(1, QColor(0xFF, 0xA0, 0x00));
    painter.setPen(QPen(QColor(0xF5, 0x8F, 0x00), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(face);
    painter.drawPolygon(star);
    return image;
}

}  // namespace

std::vector<TLibraryPicture> Backgrounds() {
    return {{"Midnight", Midnight},
            {"Sunrise", Sunrise},
            {"Graphite", Graphite},
            {"Blueprint", Blueprint},
            {"Paper", Paper}};
}

std::vector<TLibraryPicture> Badges() {
    return {{"Check", Check}, {"Cross", Cross}, {"Info", Info}, {"Warning", Warning}, {"Star", Star}};
}
