// The frozen screen, on which the user picks a window with a click or any rectangle with a drag.
#pragma once

#include <QTimer>
#include <optional>
#include <vector>

#include "controls/base/UWheelNotches.h"
#include "controls/canvas/UD2DPaintBox.h"

/// Rectangles and points are in the pixels of the captured picture, which fills the view.
class TTakeShotCropper : public TD2DPaintBox {
public:
    /// The first of `windowRects` that holds a point is the window there.
    TTakeShotCropper(QWidget* parent, QImage screen, std::vector<TRectF> windowRects);

    const TRectF& CropRect() const { return FCropRect; }

    /// The selection is final, though it may be empty.
    TEvent<> OnSelect;

private:
    /// From the picture to the view.
    TMatrix ViewMatrix() const;
    TPointF PicturePointAtMouse() const;
    TRectF WindowAt(TPointF point) const;
    void MoveMouse(float x, float y);
    void Pan();

    void PaintScreen();
    void PaintCrossHair();
    void PaintSizeLabel();

    void D2DPaint() override;
    bool IsMouseCaptured() const override { return FMouseDown.has_value(); }
    bool D2DMouseDown(TShiftState, float x, float y) override { return D2DRightMouseDown(x, y); }
    bool D2DRightMouseDown(float x, float y) override;
    bool D2DMouseDrag(TShiftState, float x, float y) override { return D2DMouseHover(x, y); }
    bool D2DMouseHover(float x, float y) override;
    bool D2DMouseUp(TShiftState, float x, float y) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    QImage FScreen;
    /// What shows around the selection: the screen in dark greys. Made on first need.
    QImage FSaturationImage;
    std::vector<TRectF> FWindowRects;
    TRectF FCropRect;
    float FScale = 1;
    TPointF FScalePoint;
    /// In the view.
    TPointF FMouse;
    /// Where the drag began.
    std::optional<TPointF> FMouseDown;
    TWheelNotches FWheel;
    QTimer FPanTimer;
};
