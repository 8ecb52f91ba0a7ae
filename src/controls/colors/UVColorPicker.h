// The eyedropper: a frozen picture of the screen, on which the user clicks the colour they want.
#pragma once

#include <QImage>

#include "controls/dialogs/UDialog.h"

class TVColorPicker : public TDialog {
public:
    /// Covers the monitor that the pointer is on. Nothing when the user presses Esc.
    static std::optional<TColor> Execute();

    /// The corner of the pointer at which the swatch fits into `area`. Empty when it fits at none.
    static QRect SwatchRect(QPoint pointer, const QRect& area);

private:
    explicit TVColorPicker(QScreen& screen);

    TColor ColorAt(QPointF point) const;

    void Paint(QPainter& painter) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseDown(const QMouseEvent& event) override;

    /// In the screen's own pixels.
    QImage FBitmap;
    QPointF FPointer;
    std::optional<TColor> FResult;
};
