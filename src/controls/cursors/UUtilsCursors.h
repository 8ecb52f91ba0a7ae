// The pictures behind the program's own mouse cursors.
#pragma once

#include <QCursor>

#include "foundation/bus/UCursorTypes.h"

/// The cursor drawn for a screen with `pixelRatio` device pixels per logical pixel. Its hot spot is in device pixels,
/// which is how X11 takes it.
QCursor RenderCursor(TCursor cursor, double pixelRatio);

/// The cursor as this desktop shows it, drawn once.
QCursor ScreenCursor(TCursor cursor);

/// Draws every cursor now, so that the first hover does not have to.
void LoadCustomCursors();
