// The fixed grid of colours in the colour pop-up.
#pragma once

#include "controls/base/UControl.h"

class TColorPalette : public TControl {
public:
    explicit TColorPalette(QWidget* parent, const QString& name);

    /// The colour under the pointer, and `kNoColor` when the pointer leaves.
    TEvent<TColor> OnSkim;
    TEvent<TColor> OnPick;

private:
    void Paint(QPainter& painter) override;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseLeave() override;

    /// Column and row.
    std::optional<QPoint> FHoverCell;
};
