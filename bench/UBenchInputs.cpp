#include "UBenchInputs.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "UBenchMeasure.h"
#include "media/recording/UCursorTrack.h"
#include "media/resources/UUtilsFile.h"
#include "platform/base/UError.h"

namespace {

constexpr int kSeconds = 20;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The page scrolls by this many rows a second, so that every frame differs from the one before.
constexpr int kScrollPerSecond = 120;

/// A page of text as dense as a code editor in three columns, and as tall as the scroll needs. Dense text is what
/// takes a screen recording to 40 Mb/s.
QString MakeTextPage(const QString& folder) {
    constexpr int kLine = 15;
    constexpr int kColumn = kWidth / 3;
    const QString fileName = folder + "/Page.png";
    QImage page(kWidth, kHeight + kSeconds * kScrollPerSecond, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(12);
    painter.setFont(font);
    for (int line = 0, y = kLine; y < page.height(); ++line, y += kLine) {
        for (int column = 0; column < 3; ++column) {
            const int n = line * 3 + column;
            painter.setPen(QColor::fromHsv(n * 37 % 360, 200, 120));
            painter.drawText(column * kColumn + 8, y,
                             QString("%1 if (frame[%2] != %3) Paint(canvas, m * %4); // %5")
                                 .arg(n, 6)
                                 .arg(n * 7 % 101)
                                 .arg(n * 13 % 997)
                                 .arg(n % 17)
                                 .arg(QString::number(n * 2654435761u, 36)));
        }
    }
    painter.end();
    if (!page.save(fileName)) throw EError("The text page could not be written.");
    return fileName;
}

/// A pointer that moves round the screen and clicks every two seconds.
TCursorTrack MakeTrack(int seconds) {
    TCursorTrack track;
    QImage arrow(32, 32, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    painter.drawPolygon(QPolygon({{0, 0}, {0, 20}, {5, 15}, {12, 15}}));
    painter.end();
    track.Pointers.Push(0, 0, arrow);
    for (int ms = 0; ms <= seconds * 1000; ms += 1000 / 60) {
        const double turn = ms / 4000.0;
        const int x = kWidth / 2 + static_cast<int>(700 * std::cos(turn));
        const int y = kHeight / 2 + static_cast<int>(400 * std::sin(turn * 1.3));
        track.Samples.push_back({ms, x, y, 0});
        if (ms % 2000 == 0 && ms > 0) track.LeftClicks.push_back({ms, x, y});
    }
    return track;
}

void Ffmpeg(const QStringList& arguments) {
    RunProgram("ffmpeg", QStringList{"-nostdin", "-y", "-loglevel", "error"} + arguments);
}

/// Scrolls through the page again every 20 s, with a tone, and a cursor track beside it.
void MakeRecording(const QString& page, const QString& fileName, int seconds, const char* bitrate) {
    const int travel = kSeconds * kScrollPerSecond;
    Ffmpeg({"-loop",
            "1",
            "-framerate",
            "30",
            "-i",
            page,
            "-f",
            "lavfi",
            "-i",
            QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
            "-vf",
            QString("crop=%1:%2:0:'mod(t*%3,%4)',format=yuv420p")
                .arg(kWidth)
                .arg(kHeight)
                .arg(kScrollPerSecond)
                .arg(travel),
            "-t",
            QString::number(seconds),
            "-c:v",
            "wmv2",
            "-b:v",
            bitrate,
            "-minrate",
            bitrate,
            "-maxrate",
            bitrate,
            "-bufsize",
            bitrate,
            "-c:a",
            "wmav2",
            "-ac",
            "2",
            fileName});
    SaveCursorTrack(CursorsFileName(fileName), MakeTrack(seconds));
}

}  // namespace

TBenchInputs MakeInputs(const QString& folder) {
    const TBenchInputs inputs{folder + "/Plain.wmv", folder + "/Webcam.mp4"};
    if (!QFileInfo::exists(inputs.Plain)) MakeRecording(TextPage(folder), inputs.Plain, kSeconds, "40M");
    if (!QFileInfo::exists(inputs.Webcam)) {
        Ffmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=640x480:rate=30:duration=%1").arg(kSeconds), "-c:v",
                "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", inputs.Webcam});
    }
    return inputs;
}

QString MakeLongRecording(const QString& folder, int seconds) {
    const QString fileName = QString("%1/Scroll%2.wmv").arg(folder).arg(seconds);
    // A lower rate than the plain recording's keeps 5 minutes to a few hundred megabytes; memory goes by frames.
    if (QFileInfo::exists(fileName)) return fileName;
    MakeRecording(TextPage(folder), fileName, seconds, "8M");
    return fileName;
}

QString TextPage(const QString& folder) {
    const QString page = folder + "/Page.png";
    return QFileInfo::exists(page) ? page : MakeTextPage(folder);
}
