// The picture area of the image and video dialogs: one picture fitted into the box, mirrored when asked, with a crop
// rectangle that the mouse and the arrow keys edit.
#pragma once

#include "controls/canvas/UD2DPaintBox.h"

/// The crop rectangle is in the picture's pixels, from the top left corner of the picture as shown, after mirroring.
/// However it is edited, it stays inside the picture and at least `kMinCropSide` wide and high where the picture is.
class TVViewer : public TD2DPaintBox {
public:
    enum class THitTest {
        hitNone,
        hitInside,
        hitLeftTop,
        hitRightTop,
        hitRightBottom,
        hitLeftBottom,
        hitLeft,
        hitTop,
        hitRight,
        hitBottom
    };

    static constexpr float kMinCropSide = 20;

    explicit TVViewer(QWidget* parent = nullptr);

    /// Crop rectangle := the whole picture.
    void LoadImage(const QImage& image);
    /// An empty picture of that size, which `UpdateBitmap` fills.
    void LoadVideoFrameSize(QSize size);
    /// A frame of the size given to `LoadVideoFrameSize`; one of any other size is ignored.
    void UpdateBitmap(const QImage& frame);
    void ResetCrop();

    QSize PictureSize() const { return FPicture.size(); }

    bool FlipH() const { return FFlipH; }
    void SetFlipH(bool flip) { Change(FFlipH, flip); }
    bool FlipV() const { return FFlipV; }
    void SetFlipV(bool flip) { Change(FFlipV, flip); }
    bool Cropped() const { return FCropped; }
    void SetCropped(bool cropped) { Change(FCropped, cropped); }
    /// The whole picture while cropping is off.
    TRectF CropRect() const;
    /// Kept inside the picture; an empty rectangle stands for the whole picture.
    void SetCropRect(const TRectF& rect);

    /// From the picture's pixels, as shown, to the box.
    TMatrix ViewMatrix() const;
    /// The part under a point of the box; nothing while cropping is off.
    THitTest HitTest(TPointF point) const;
    THitTest HoverTest() const { return FHoverTest; }

private:
    TRectF WholePicture() const { return {0, 0, float(FPicture.width()), float(FPicture.height())}; }
    TPointF PicturePoint(float x, float y) const;
    /// The crop rectangle at `start` with the sides of `part` moved by (dx, dy), or the whole of it moved for inside.
    TRectF Dragged(const TRectF& start, THitTest part, float dx, float dy) const;
    void SetHoverTest(THitTest part);

    void PaintPicture();
    void PaintCropFrame();

    void D2DPaint() override;
    void Resized() override;
    bool IsMouseCaptured() const override { return FHitTest != THitTest::hitNone; }
    bool D2DMouseDown(TShiftState shift, float x, float y) override;
    bool D2DMouseDrag(TShiftState shift, float x, float y) override;
    bool D2DMouseUp(TShiftState shift, float x, float y) override;
    bool D2DMouseHover(float x, float y) override;
    void D2DMouseLeave() override;
    void keyPressEvent(QKeyEvent* event) override;

    QImage FPicture;
    /// The picture in greys, made on first need.
    QImage FGreyPicture;
    bool FFlipH = false;
    bool FFlipV = false;
    bool FCropped = false;
    TRectF FCropRect;
    THitTest FHitTest = THitTest::hitNone;
    THitTest FHoverTest = THitTest::hitNone;
    TPointF FMouseDown;
    TRectF FMouseDownCropRect;
};
