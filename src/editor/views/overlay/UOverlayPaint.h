// What the canvas and the timeline draw alike over their content: small captions and the rubber band.
#pragma once

#include <QString>

#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;

/// Of the corners of buttons and captions.
constexpr float kOverlayRadius = 2;

/// Also clears the brush.
void SetOverlayFont(TD2DCanvas& canvas, TColor color);
/// One line, as it stands, in the middle of `rect`.
void DrawCenteredText(TD2DCanvas& canvas, const TRectF& rect, const QString& text);

/// The rectangle between two opposite corners.
TRectF RubberBand(TPointF from, TPointF to);
/// Leaves the identity transform behind.
void PaintRubberBand(TD2DCanvas& canvas, const TRectF& band);
