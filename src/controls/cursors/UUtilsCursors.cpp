#include "controls/cursors/UUtilsCursors.h"

#include <QGuiApplication>
#include <QPixmap>
#include <algorithm>
#include <map>

#include "controls/images/UDrawings.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UProcessWide.h"

namespace {

struct TCursorDrawing {
    TCursor Cursor;
    const char* Resource;
    /// In the drawing's own units.
    QPoint HotSpot;
};

constexpr QPoint kArrowTip{3, 2};
constexpr QPoint kMiddle{16, 16};
constexpr QPoint kPenTip{3, 28};

constexpr TCursorDrawing kDrawings[] = {
    {cursorSurfaceMove, ":/CURSOR_SURFACE_MOVE", kArrowTip},
    {cursorSurfaceHandle, ":/CURSOR_SURFACE_HANDLE", kMiddle},
    {cursorSurfaceHandleRotateZ, ":/CURSOR_SURFACE_HANDLE_ROTATEZ", kMiddle},
    {cursorSurfacePencil, ":/CURSOR_SURFACE_PENCIL", kPenTip},
    {cursorTimelinePoint, ":/CURSOR_TIMELINE_POINT", kArrowTip},
    {cursorTimelineMove, ":/CURSOR_TIMELINE_MOVE", kArrowTip},
    {cursorTimelineResize, ":/CURSOR_TIMELINE_RESIZE", kMiddle},
    {cursorTimelineTransform, ":/CURSOR_TIMELINE_TRANSFORM", kArrowTip},
    {cursorColorPicker, ":/CURSOR_COLORPICKER", kPenTip},
};

struct TCursorCache {
    std::map<TCursor, QCursor> Cursors;
};

}  // namespace

QCursor RenderCursor(TCursor cursor, double pixelRatio) {
    const auto drawing = std::ranges::find(kDrawings, cursor, &TCursorDrawing::Cursor);
    if (drawing == std::end(kDrawings)) return cursor == cursorText ? Qt::IBeamCursor : Qt::ArrowCursor;

    const QPixmap picture = RenderDrawing(drawing->Resource, DrawingSize(drawing->Resource) * pixelRatio);
    return QCursor(picture, Round(drawing->HotSpot.x() * pixelRatio), Round(drawing->HotSpot.y() * pixelRatio));
}

QCursor ScreenCursor(TCursor cursor) {
    const auto [entry, isNew] = ProcessWide<TCursorCache>(TTeardown::Devices).Cursors.try_emplace(cursor);
    if (isNew) entry->second = RenderCursor(cursor, qGuiApp->devicePixelRatio());
    return entry->second;
}

void LoadCustomCursors() {
    for (const TCursorDrawing& drawing : kDrawings) ScreenCursor(drawing.Cursor);
}
