#include <QBitmap>
#include <QRawFont>

#include "controls/base/UControlPaint.h"
#include "controls/cursors/UUtilsCursors.h"
#include "platform/desktop/UPointer.h"
#include "platform/drawing/UImaging.h"
#include "resources/UGlyphs.h"
#include "support/UTestDisplay.h"
#include "support/widgets/UTestWindow.h"

namespace {

QImage WhiteSheet(int width, int height) {
    QImage sheet(width, height, kImageFormat);
    sheet.fill(Qt::white);
    return sheet;
}

TEST(IconFont, HasEveryGlyphInTheMiddleOfItsCellUnderBothNames) {
    constexpr int kSize = 48;
    for (const QString& name : {QString("kw-icons"), QString("Material-Design-Iconic-Font")}) {
        const QRawFont font = QRawFont::fromFont(TControlFont{name, kSize}.ToQt());
        ASSERT_EQ(font.familyName(), "kw-icons");
        const QPointF middle(kSize / 2.0, (font.descent() - font.ascent()) / 2);
        for (const QChar glyph : kAllGlyphs) {
            const QRectF ink = font.pathForGlyph(font.glyphIndexesForString(glyph).at(0)).boundingRect();
            EXPECT_GT(ink.width() + ink.height(), kSize / 2) << QString(glyph);
            EXPECT_LT((ink.center() - middle).manhattanLength(), kSize / 6) << QString(glyph);
        }
    }

    QImage sheet = WhiteSheet(1200, 80 * (std::ssize(kAllGlyphs) / 12 + 1));
    QPainter painter(&sheet);
    for (int index = 0; const QChar glyph : kAllGlyphs) {
        const QRect cell(index % 12 * 100 + 8, index / 12 * 80 + 8, kSize, kSize);
        FrameRect(painter, cell, kSilver);
        PaintGlyph(painter, cell, glyph, TControlFont::Icons(kSize));
        PaintGlyph(painter, cell.translated(40, 0), glyph, TControlFont::Icons(16));
        PaintGlyph(painter, cell.translated(0, 34),
                   glyph.unicode() < 128 ? QString(glyph) : QString::number(glyph.unicode(), 16), {});
        ++index;
    }
    KeepShot("glyphs", sheet);
}

TEST(Cursors, AreDrawnAtTheScreensScale) {
    QImage sheet = WhiteSheet(9 * 110, 160);
    QPainter painter(&sheet);
    FillRect(painter, {0, 80, sheet.width(), 80}, 0x404040);
    int x = 0;
    for (const TCursor cursor :
         {cursorSurfaceMove, cursorSurfaceHandle, cursorSurfaceHandleRotateZ, cursorSurfacePencil, cursorTimelinePoint,
          cursorTimelineMove, cursorTimelineResize, cursorTimelineTransform, cursorColorPicker}) {
        const QPixmap small = RenderCursor(cursor, 1).pixmap();
        const QPixmap large = RenderCursor(cursor, 2).pixmap();
        EXPECT_EQ(large.size(), QSize(64, 64)) << cursor;
        EXPECT_GT(QRegion(small.mask()).boundingRect().height(), 16) << cursor;
        for (const int y : {8, 88}) {
            painter.drawPixmap(x, y, small);
            painter.drawPixmap(x + 36, y, large);
        }
        x += 110;
    }
    KeepShot("cursors", sheet);
}

using CursorsOnDisplayAtScale2 = TWindowTest;

TEST_F(CursorsOnDisplayAtScale2, ReachTheScreenWithTheirHotSpots) {
    window.setCursor(ScreenCursor(cursorTimelineResize));
    XDoTool(QString("mousemove --window %1 100 100").arg(window.winId()));
    const TPointerProbe probe;
    std::optional<TPointerShape> shape;
    ASSERT_TRUE(WaitUntil([&] { return (shape = probe.Shape()) && shape->Image.width() == 64; }));
    EXPECT_EQ(shape->Hotspot, QPoint(32, 32));
}

}  // namespace
