// What most tests need: scratch files, readable failures, and a way to look at a picture.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/document/UDocument.h"
#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"
#include "support/UTestWait.h"

/// A path in the test's own home folder, which is empty when the test starts. Missing parent folders are made.
QString ScratchPath(const QString& name);

/// Saves the picture as `name`.png in the folder that CLIPWRIGHT_SHOTS names, if it is set, for a person to look at.
void KeepShot(const QString& name, const QImage& image);

/// The pixel's colour, not premultiplied.
TColor ColorAt(const QImage& image, int x, int y);

/// Around the pixels whose colour passes `test`.
QRect PixelsWhere(const QImage& image, const std::function<bool(TColor)>& test);

/// Matches a `TColor` whose channels each lie within `tolerance`.
testing::Matcher<TColor> ColorNear(TColor expected, int tolerance = 2);
testing::Matcher<TPointF> PointNear(TPointF expected, float tolerance = 1e-3f);
testing::Matcher<TRectF> RectNear(const TRectF& expected, float tolerance = 1e-3f);

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const TDocument& document, std::ostream* out);
void PrintTo(const TValue& value, std::ostream* out);
void PrintTo(const TPointF& point, std::ostream* out);
void PrintTo(const TRectF& rect, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);
