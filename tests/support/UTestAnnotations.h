// Painting, dragging and hitting an annotation the way the canvas does.
#pragma once

#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVVisualContent.h"
#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"

/// What an item paints on a transparent picture, read in coordinates whose origin is the picture's centre.
class TShot {
public:
    /// The finished item.
    explicit TShot(TVVisualContent& item) : TShot([&](TD2DCanvas& canvas) { item.PaintContentTo(canvas, kView); }) {}
    /// One moment of its draw-in.
    TShot(TVVisualContent& item, float progress)
        : TShot([&](TD2DCanvas& canvas) {
              bool handled = false;
              item.PaintDefaultTransitionTo(canvas, kView, progress, handled);
              EXPECT_TRUE(handled);
          }) {}

    const QImage& Image() const { return FImage; }
    int Alpha(TPointF point) const { return FImage.pixelColor(Pixel(point)).alpha(); }
    TColor Color(TPointF point) const { return FromQColor(FImage.pixelColor(Pixel(point))); }
    bool IsBlank() const { return InkedPixels(FImage).isEmpty(); }
    TRectF Ink() const { return TRectF::From(InkedPixels(FImage)).Shifted(-kReach, -kReach); }

private:
    static constexpr int kReach = 300;
    static constexpr TMatrix kView = TMatrix::Translation(kReach, kReach);

    explicit TShot(const std::function<void(TD2DCanvas&)>& paint)
        : FImage(Painted({2 * kReach, 2 * kReach}, [&](TDeviceContext& context) {
              TD2DCanvas canvas(context);
              paint(canvas);
          })) {}

    static QPoint Pixel(TPointF point) { return kView.Map(point).ToQt().toPoint(); }

    QImage FImage;
};

/// Moves, scales and turns the item, so that its space and its group's differ in every way.
inline void Skew(TVActionContent& item) {
    item.StoredBasic() = {.TranslateX = 40, .TranslateY = -25, .Scale = 1.5f, .RotationZ = 30};
}

/// One whole drag to `target`, a point in the space that the item has at the start.
inline void DragTo(const TVHandle& handle, TPointF target) {
    auto& item = dynamic_cast<TVActionContent&>(handle.Media());
    item.Clone();
    handle.MoveTo(item.Matrix().Map(target));
}

/// The shown handle at that point of the item's space.
inline const TVHandle& HandleAt(TVActionContent& item, TPointF point) {
    for (const TVHandle* handle : item.Handles().Items()) {
        if (handle->Visible && PointNear(point, 0.01f).Matches(handle->Point())) return *handle;
    }
    throw std::logic_error("No handle there");
}

/// Whether a click on that point of the item's space hits it in a zoomed and scrolled view.
inline bool Hits(TVActionContent& item, TPointF point) {
    const TMatrix view = TMatrix::Scale(0.5, 0.5) * TMatrix::Translation(300, 200);
    return item.TestHit((item.Matrix() * view).Map(point), view);
}
