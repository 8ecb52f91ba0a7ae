// What the desktop modules share: their error, and the step between Qt's logical pixels and the screen's own.
#pragma once

#include <QRect>

#include "platform/base/UError.h"

class QScreen;

class EDesktopError : public EError {
public:
    using EError::EError;
};

/// A rectangle in Qt's global coordinates, as it lies in the pixels of `screen`.
QRect ToDevicePixels(const QRect& logical, const QScreen& screen);

/// The smallest rectangle in Qt's global coordinates that covers these pixels of `screen`.
QRect ToLogicalPixels(const QRect& device, const QScreen& screen);

/// The rectangle in Qt's global coordinates nearest to these pixels of `screen`, corner and size rounded, so that a
/// size the scale can reach comes back whole.
QRect ToNearestLogicalPixels(const QRect& device, const QScreen& screen);

/// The monitor that shows that pixel, else the nearest one.
QScreen& ScreenNearDevicePixel(QPoint pixel);
