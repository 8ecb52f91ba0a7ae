// The grip above a pane, by which the user drags that pane's height.
#pragma once

#include "controls/base/UControl.h"

class TSplitter : public TControl {
public:
    TSplitter(QWidget* parent, const QString& name, const QWidget& pane);

    /// The height that the user is dragging the pane to.
    TEvent<int> OnResize;

private:
    void Paint(QPainter& painter) override;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;

    const QWidget& FPane;
    /// The pane's height plus the pointer's screen position, which a drag keeps constant.
    int FDragSum = 0;
};
