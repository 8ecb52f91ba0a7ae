#include "model/boxes/UVBoxScaleContent.h"

#include "platform/base/UNumbers.h"

void TVBoxScaleContent::MakeHandles() {
    TVBoxContent::MakeHandles();
    MakeBoxHandles([this](TPointF target, TVBoxPoint dragged) { ScaleByHandle(target, dragged); });
    // All eight work, but only the three around the bottom right corner are shown.
    for (const TVBoxPoint point : kBoxPoints) {
        BoxHandle(point).Tag = messageActionContentScaled;
        BoxHandle(point).Visible = point == boxRightBottom || point == boxMiddleRight || point == boxMiddleBottom;
    }
    BoxHandle(boxRightBottom).LineTo = &BoxHandle(boxMiddleRight);
    BoxHandle(boxMiddleBottom).LineTo = &BoxHandle(boxRightBottom);
}

void TVBoxScaleContent::ScaleByHandle(TPointF target, TVBoxPoint dragged) {
    const bool isVertical = dragged == boxMiddleTop || dragged == boxMiddleBottom;
    const float side = isVertical ? CloneHeight() : CloneWidth();
    const std::optional<TSizeF> pull = Pull(target, dragged);
    if (!pull || side <= 0) return;

    const float growth = (side + (isVertical ? pull->Height : pull->Width)) / side;
    Basic().Scale = Clamp(growth * CloneBasic().Scale, kMinScale, kMaxScale);
    KeepInPlace(Opposite(dragged));
}

void TVBoxScaleContent::ScaleTo(float width, float height) {
    const auto fit = [](float side, float room) { return side > room && room > 0 ? room / side : 1.0f; };
    TVBasic& pose = Basic();
    pose.Scale = std::min(fit(Width(), width), fit(Height(), height));
    pose.SetTranslation({});
}
