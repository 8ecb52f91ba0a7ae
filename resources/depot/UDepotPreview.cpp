#include "UDepotPreview.h"

#include <QDirIterator>
#include <QPainter>
#include <stdexcept>

#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVRenderingParams.h"
#include "platform/document/UJson.h"

namespace {

constexpr QSize kFrameSize = {1280, 720};
constexpr double kShrink = 0.4;
constexpr int kLabelHeight = 24;
// Movie times: at rest in the middle of the span, and halfway through a draw-in of the default 500 ms.
constexpr float kRestMs = 3000;
constexpr float kDrawInMs = 250;

struct TView {
    float Time;
    bool Bright;
};
constexpr TView kViews[] = {{kRestMs, false}, {kDrawInMs, false}, {kRestMs, true}};

/// A dark desktop, or a bright program window, under the item's middle.
void PaintScreen(QImage& frame, bool bright) {
    QPainter painter(&frame);
    QLinearGradient desktop(0, 0, 0, 720);
    desktop.setColorAt(0, QColor(0x24, 0x3B, 0x55));
    desktop.setColorAt(1, QColor(0x14, 0x1E, 0x30));
    painter.fillRect(frame.rect(), desktop);
    if (!bright) return;
    const QRect window(160, 60, 960, 600);
    painter.fillRect(window, QColor(0xF7, 0xF7, 0xF7));
    painter.fillRect(QRect(window.topLeft(), QSize(960, 36)), QColor(0xDD, 0xDD, 0xDD));
    for (int row = 0; row < 9; ++row) {
        painter.fillRect(QRect(200, 130 + row * 56, 520 + row % 3 * 120, 14), QColor(0xC8, 0xCC, 0xD2));
    }
}

/// As the movie paints the items at `view.Time`, with their draw-ins and effects, centred in the frame.
QImage Frame(TVGroup& items, const TView& view) {
    QImage frame(kFrameSize, QImage::Format_ARGB32_Premultiplied);
    PaintScreen(frame, view.Bright);
    TDeviceContext context;
    context.SetTarget(&frame);
    context.BeginDraw();
    TD2DCanvas canvas(context);
    const TVRenderingScope exporting(renderingExport);
    items.Playhead = view.Time;
    items.PaintTo(canvas, TMatrix::Translation(kFrameSize.width() / 2.0, kFrameSize.height() / 2.0));
    context.EndDraw();
    return frame;
}

QImage Sheet(const QString& folder) {
    const QStringList files = QDir(folder).entryList({"*.qpx-lib"}, QDir::Files, QDir::Name);
    const QSize cell = kFrameSize * kShrink;
    QImage sheet(cell.width() * std::size(kViews), (cell.height() + kLabelHeight) * files.size(),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::white);
    for (int row = 0; row < files.size(); ++row) {
        TVGroup items;
        const TDocument doc = LoadJsonFile(folder + files[row]);
        items.OpenChildren(doc["Objects"].AsArray(), true);
        if (items.Children().IsEmpty()) throw std::runtime_error("Empty library item " + files[row].toStdString());
        const int top = row * (cell.height() + kLabelHeight);
        painter.drawText(QRect(8, top, sheet.width(), kLabelHeight), Qt::AlignVCenter, files[row]);
        for (int column = 0; column < int(std::size(kViews)); ++column) {
            const QRect target(QPoint(column * cell.width(), top + kLabelHeight), cell);
            painter.drawImage(target, Frame(items, kViews[column]));
        }
    }
    return sheet;
}

}  // namespace

void SavePreviews(const QString& toolsDir, const QString& previewDir) {
    QDir().mkpath(previewDir);
    for (const QString& name : QDir(toolsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Sheet(toolsDir + name + '/').save(previewDir + '/' + name + ".png");
    }
}
