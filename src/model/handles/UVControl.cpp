#include "model/handles/UVControl.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/items/UVActionContent.h"
#include "platform/text/UFonts.h"

namespace {

constexpr int kFontSize = 12;
constexpr float kLift = 4;
constexpr float kHitMargin = 3;

}  // namespace

TD2DFont TVControlSettings::DefaultFont() {
    TD2DFont font{.Color = kWhite, .Name = kIconFontFamily};
    font.SetSize(kFontSize);
    return font;
}

TRectF TVControl::Rect(const TMatrix& m) const {
    const TPointF anchor = (FMedia.Matrix() * m).Map(Point());
    return TRectF::FromSize({anchor.X, anchor.Y - kLift - Height}, {Width, Height});
}

bool TVControl::TestHit(TPointF point, const TMatrix& m) const {
    return Rect(m).Inflated(kHitMargin, kHitMargin).Contains(point);
}

void TVControl::PaintTo(TD2DCanvas& canvas, const TMatrix& m, bool hit, bool hover) const {
    const TRectF rect = Rect(m);
    canvas.DeviceContext().SetTransform(TMatrix::Rotation(FMedia.Basic().RotationZ, rect.BottomLeft()));
    canvas.SetBrush(hover ? AdjustLuma(Color, HoverContrast) : Color);
    canvas.FillRectangle(rect);

    canvas.SetFont(Font.Color, Font.Size(), Font.Name, Font.Style);
    canvas.TextRect(hit ? rect.Shifted(1, 1) : rect, Caption,
                    {TTextFlag::Center, TTextFlag::VerticalCenter, TTextFlag::SingleLine, TTextFlag::NoPrefix});
}

void TVControl::Clone() {
    FCloneVisible = Visible;
    FCloneFontColor = Font.Color;
    FCloneFontHeight = Font.Height;
}

void TVControl::RestoreClone() {
    Visible = FCloneVisible;
    Font.Color = FCloneFontColor;
    Font.Height = FCloneFontHeight;
}
