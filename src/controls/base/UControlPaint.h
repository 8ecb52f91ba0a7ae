// Painting the flat fills, frames, texts and glyphs that controls are made of.
#pragma once

#include <QRect>

#include "controls/base/UControlFont.h"

class QPainter;

void FillRect(QPainter& painter, const QRect& rect, TColor color);

/// An outline that lies wholly inside `rect` and is sharp at every scale.
void FrameRect(QPainter& painter, const QRect& rect, TColor color, int width = 1);

/// One line, cut off at the left and right of `rect`. An ampersand is an ordinary character.
void PaintText(QPainter& painter, const QRect& rect, const QString& text, const TControlFont& font,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

/// As `PaintText`, but a text that does not fit ends in an ellipsis.
void PaintElidedText(QPainter& painter, const QRect& rect, const QString& text, const TControlFont& font,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

/// Never cut off: a glyph's cell is mostly air and may be larger than `rect`.
void PaintGlyph(QPainter& painter, const QRect& rect, const QString& glyph, const TControlFont& font,
                Qt::Alignment alignment = Qt::AlignCenter);
