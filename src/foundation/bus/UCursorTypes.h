// The mouse cursors that items, handles and views can ask for, named without any widget.
#pragma once

enum TCursor {
    cursorDefault = 0,
    cursorText = 1,
    cursorSurfaceMove = 11,
    cursorSurfaceHandle = 12,
    cursorSurfaceHandleRotateZ = 13,
    cursorSurfacePencil = 14,
    cursorTimelinePoint = 21,
    cursorTimelineMove = 22,
    cursorTimelineResize = 23,
    cursorTimelineTransform = 24,
    cursorColorPicker = 1000,
};
