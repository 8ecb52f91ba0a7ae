#include "support/UTestSupport.h"

#include <QDir>
#include <QFileInfo>

#include "platform/document/UJson.h"

using testing::AllOf;
using testing::Field;
using testing::FloatNear;

QString ScratchPath(const QString& name) {
    const QString path = QDir::home().filePath("scratch/" + name);
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

void KeepShot(const QString& name, const QImage& image) {
    const QString folder = qEnvironmentVariable("CLIPWRIGHT_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder)) image.save(QDir(folder).filePath(name + ".png"));
}

TColor ColorAt(const QImage& image, int x, int y) {
    return FromQColor(image.pixelColor(x, y));
}

QRect PixelsWhere(const QImage& image, const std::function<bool(TColor)>& test) {
    QRect pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(ColorAt(image, x, y))) pixels |= QRect(x, y, 1, 1);
        }
    }
    return pixels;
}

testing::Matcher<TColor> ColorNear(TColor expected, int tolerance) {
    const auto channel = [&](const char* name, int (*of)(TColor)) {
        return testing::ResultOf(name, of,
                                 AllOf(testing::Ge(of(expected) - tolerance), testing::Le(of(expected) + tolerance)));
    };
    return AllOf(channel("red", RedOf), channel("green", GreenOf), channel("blue", BlueOf));
}

testing::Matcher<TPointF> PointNear(TPointF expected, float tolerance) {
    return AllOf(Field("X", &TPointF::X, FloatNear(expected.X, tolerance)),
                 Field("Y", &TPointF::Y, FloatNear(expected.Y, tolerance)));
}

testing::Matcher<TRectF> RectNear(const TRectF& expected, float tolerance) {
    return AllOf(testing::Property("TopLeft", &TRectF::TopLeft, PointNear(expected.TopLeft(), tolerance)),
                 testing::Property("BottomRight", &TRectF::BottomRight, PointNear(expected.BottomRight(), tolerance)));
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const TDocument& document, std::ostream* out) {
    *out << ToJson(document).replace("\r", "").toStdString();
}

void PrintTo(const TValue& value, std::ostream* out) {
    PrintTo(TDocument{{"value", value}}, out);
}

void PrintTo(const TPointF& point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

void PrintTo(const TRectF& rect, std::ostream* out) {
    *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
