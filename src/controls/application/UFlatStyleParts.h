// The colours and small pictures from which the flat style puts the stock widgets together.
#pragma once

#include <QIcon>
#include <QStyle>

#include "platform/drawing/UColor.h"

constexpr TColor kStyleFaceColor = 0xE4E4E4;
constexpr TColor kStyleLineColor = 0xCCCCCC;
constexpr TColor kStyleDisabledTextColor = 0xA0A0A0;

/// The outline of anything that takes input: it answers the pointer and the focus.
TColor FieldFrameColor(const QStyleOption& option);

/// White, in a thin line: menus and tool tips.
void PaintPaper(QPainter& painter, const QRect& rect);
void PaintField(QPainter& painter, const QStyleOption& option);
void PaintLineEdit(QPainter& painter, const QStyleOption& option);
void PaintButton(QPainter& painter, const QStyleOption& option);
void PaintCheckBox(QPainter& painter, const QStyleOption& option);
void PaintRadioButton(QPainter& painter, const QStyleOption& option);
void PaintHeader(QPainter& painter, const QRect& rect);
void PaintChevron(QPainter& painter, const QStyleOption& option, const QRect& rect, Qt::ArrowType direction);

/// The icon font's picture for one of Qt's standard icons. Null where it has none.
QIcon GlyphIcon(QStyle::StandardPixmap icon);
