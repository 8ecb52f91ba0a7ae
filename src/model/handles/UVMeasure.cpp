#include "model/handles/UVMeasure.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "model/items/UVActionContent.h"
#include "platform/base/UNumbers.h"
#include "platform/text/UFonts.h"

namespace {

constexpr int kFontSize = 8;
constexpr TSizeF kCaptionPadding = {8, 4};

}  // namespace

void TVMeasure::PaintTo(TD2DCanvas& canvas, const TMatrix& m) const {
    const QString caption = Caption();
    if (caption.isEmpty()) return;

    canvas.SetFont(kWhite, kFontSize, kDefaultFontFamily);
    const TSizeF extent = canvas.TextExtent(caption);
    const TSizeF box = {extent.Width + kCaptionPadding.Width, extent.Height + kCaptionPadding.Height};

    const TMatrix toView = FMedia.Matrix() * m;
    const TPointF from = toView.Map(Point1());
    const TPointF to = toView.Map(Point2());
    const float length = PointDistance(from, to);
    if (box.Width > length && !LineVisibleWhenNoCaption) return;

    const float angle = PointAngle(from, to);
    const auto beside = [&](TPointF point, float distance) { return PointAtAngle(point, distance, angle - 90); };
    if (LineVisible) {
        canvas.DeviceContext().SetTransform({});
        canvas.SetPen(FMedia.Selected() ? LineColor : kRed, LineWidth);
        canvas.DrawLine(beside(from, Margin), beside(to, Margin));
    }
    if (box.Width + 2 * CaptionMargin > length) return;

    const TPointF center = beside(PointMiddle(from, to), Margin + box.Height / 2);
    const TRectF rect = TRectF::Around(center, box.Width / 2, box.Height / 2);
    canvas.DeviceContext().SetTransform(TMatrix::Rotation(angle, center));
    canvas.SetBrush(FMedia.Selected() ? CaptionColor : kRed, TBrushStyle::Solid, CaptionOpacity);
    canvas.FillRectangle(rect);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.TextRect(rect, caption, {TTextFlag::Center, TTextFlag::VerticalCenter, TTextFlag::SingleLine});
}

QString PixelCaption(float length) {
    return QStringLiteral("%1px").arg(Round(length));
}
