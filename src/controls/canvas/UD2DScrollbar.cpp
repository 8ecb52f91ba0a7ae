#include "controls/canvas/UD2DScrollbar.h"

#include <QWidget>
#include <cmath>

#include "foundation/canvas/UD2DCanvas.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kThumbRadius = 3;

}  // namespace

void TD2DScrollbar::SetPosition(float position) {
    position = Overflows() && !std::isnan(position) ? Clamp(position, 0, Range - Window) : 0;
    if (position == FPosition) return;
    FPosition = position;
    OnChange();
}

TRectF TD2DScrollbar::Rect() const {
    const auto [width, height] = TRectF::From(FOwner.rect()).Size();
    if (Kind == sbHorizontal) return {Margins.Left, height - Width, width - Margins.Right, height};
    return {width - Width, Margins.Top, width, height - Margins.Bottom};
}

TRectF TD2DScrollbar::ThumbRect() const {
    TRectF thumb = Rect();
    if (Kind == sbHorizontal) {
        thumb.Left += FPosition * ScrollUnit();
        thumb.SetWidth(Window * ScrollUnit());
    } else {
        thumb.Top += FPosition * ScrollUnit();
        thumb.SetHeight(Window * ScrollUnit());
    }
    return thumb;
}

float TD2DScrollbar::ScrollUnit() const {
    return Range > 0 ? Along(Rect().BottomRight() - Rect().TopLeft()) / Range : 0;
}

TD2DScrollbar::TPart TD2DScrollbar::TestHit(float x, float y) const {
    if (!Overflows() || !Rect().Contains(x, y)) return TPart::None;
    return ThumbRect().Contains(x, y) ? TPart::Thumb : TPart::Track;
}

void TD2DScrollbar::PaintTo(TD2DCanvas& canvas, bool hovered) const {
    canvas.DeviceContext().SetTransform({});
    if (!HoverEffect) {
        canvas.SetBrush(Color);
        canvas.FillRectangle(Rect());
    }
    if (!Overflows()) return;

    TRectF thumb = ThumbRect();
    if (HoverEffect && !hovered) (Kind == sbHorizontal ? thumb.Top : thumb.Left) += Width / 2;
    canvas.SetBrush(ThumbColor, TBrushStyle::Solid, hovered ? 1 : ThumbOpacity);
    canvas.FillRoundedRectangle({thumb, kThumbRadius, kThumbRadius});
}
