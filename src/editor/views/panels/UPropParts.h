// Pieces that many property panels show.
#pragma once

#include <QPoint>
#include <QString>

#include "platform/drawing/UColor.h"

class QWidget;
class TVLabel;

/// The height that a section title takes at the top of a panel.
constexpr int kSectionTitleHeight = 40;

/// The heading of a panel's section, in capitals, `top` pixels down.
TVLabel& AddSectionTitle(QWidget& panel, const QString& caption, int top = 0);

/// Two 2-pixel arms from `corner`, one to the right and one down: the axes of a translation.
void AddAxisFigure(QWidget& panel, QPoint corner, int length, TColor color);
