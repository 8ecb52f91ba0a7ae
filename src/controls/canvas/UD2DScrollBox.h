// A paint box with two drawn scroll bars and a tiled background.
#pragma once

#include "controls/canvas/UD2DPaintBox.h"
#include "controls/canvas/UD2DScrollbar.h"
#include "controls/images/UVWICImage.h"

/// A view paints its content and then calls the inherited `D2DPaint`, which draws the bars.
class TD2DScrollBox : public TD2DPaintBox {
public:
    explicit TD2DScrollBox(QWidget* parent = nullptr, const QString& name = {});

    /// The image file of the background.
    const QString& Texture() const { return FTexture; }
    void SetTexture(const QString& fileName);

    TD2DScrollbar HScrollbar{*this, TD2DScrollbar::sbHorizontal};
    TD2DScrollbar VScrollbar{*this, TD2DScrollbar::sbVertical};

protected:
    /// Covers the box with the texture, or with `Color()` when there is none, and leaves the identity transform behind.
    void PaintTexture();

    virtual void HScrollbarChange() {}
    virtual void VScrollbarChange() {}

    void D2DPaint() override;
    bool IsMouseCaptured() const override { return FDragged != nullptr; }
    bool D2DMouseDown(TShiftState shift, float x, float y) override;
    bool D2DMouseDrag(TShiftState shift, float x, float y) override;
    bool D2DMouseUp(TShiftState shift, float x, float y) override;
    bool D2DMouseHover(float x, float y) override;
    void D2DMouseLeave() override { Change(FHoveredThumb, nullptr); }

private:
    struct TScrollbarHit {
        TD2DScrollbar* Bar = nullptr;
        TD2DScrollbar::TPart Part = TD2DScrollbar::TPart::None;
    };

    TScrollbarHit HitTestScrollbars(float x, float y);
    /// The texture in the screen's pixels.
    const QImage& Tile(double pixelRatio);

    QString FTexture;
    TVWICImage FTextureImage;
    QImage FTile;
    TD2DScrollbar* FDragged = nullptr;
    TPointF FPressPoint;
    const TD2DScrollbar* FHoveredThumb = nullptr;
};
