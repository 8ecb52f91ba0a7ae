// Pieces that many property panels show.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/drawing/UColor.h"

class QWidget;
class TVColorButton;
class TVForm;
class TVFormButton;
class TVLabel;
class TVToggleSwitch;
class TVTrackBar;

/// A track bar's range, its unit, where it starts, and the values that catch the thumb.
struct TTrackRange {
    int Min = 0;
    int Max = 100;
    int Position = 100;
    QString Unit = "%";
    std::vector<int> Snaps;
};

/// The height that a section title takes at the top of a panel.
constexpr int kSectionTitleHeight = 40;

/// The heading of a panel's section, in capitals, `top` pixels down.
TVLabel& AddSectionTitle(QWidget& panel, const QString& caption, int top = 0);

/// Two 2-pixel arms from `corner`, one to the right and one down: the axes of a translation.
void AddAxisFigure(QWidget& panel, QPoint corner, int length, TColor color);

/// A track bar across `width` pixels from `left`, `top` down.
TVTrackBar& AddTrackBar(QWidget& panel, const QString& name, const QString& caption, const TTrackRange& range,
                        QPoint topLeft, int width);

/// A switch with its caption on the left and the switch at the right end of `geometry`.
TVToggleSwitch& AddSwitch(QWidget& panel, const QString& name, const QString& caption, const QRect& geometry);

/// The small button with three dots that opens the settings of what the switch beside it turns on. Its pop-up is
/// white and opens on its left.
TVFormButton& AddMoreButton(QWidget& panel, const QString& name, QPoint topLeft, int glyphSize = 16);

/// Gives a colour button of a panel or picker its grey face and dark chevron, which show on white and grey alike.
void StyleColorButton(TVColorButton& button, const QString& caption);

/// A plain caption, not a value.
TVLabel& AddCaption(QWidget& panel, const QString& caption, QPoint topLeft);

/// Gives a pop-up the size that shows all of a frame of `frame`'s size, with the form's outline around it.
void SizeFormTo(TVForm& form, QSize frame);
