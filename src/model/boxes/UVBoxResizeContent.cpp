#include "model/boxes/UVBoxResizeContent.h"

#include <QGuiApplication>

void TVBoxResizeContent::MakeHandles() {
    TVBoxContent::MakeHandles();
    MakeBoxHandles([this](TPointF target, TVBoxPoint dragged) { ResizeByHandle(target, dragged); });
    // Each handle's line to the one before it draws the outline of the box.
    TVBoxPoint previous = boxMiddleLeft;
    for (const TVBoxPoint point : {boxLeftTop, boxMiddleTop, boxRightTop, boxMiddleRight, boxRightBottom,
                                   boxMiddleBottom, boxLeftBottom, boxMiddleLeft}) {
        BoxHandle(point).LineTo = &BoxHandle(std::exchange(previous, point));
    }
}

void TVBoxResizeContent::ResizeByHandle(TPointF target, TVBoxPoint dragged) {
    const std::optional<TSizeF> pull = Pull(target, dragged);
    if (!pull) return;

    TSizeF size = {CloneWidth() + pull->Width, CloneHeight() + pull->Height};
    const bool keepsRatio = MaintainAspectRatio || QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    if (keepsRatio && CloneWidth() > 0) size.Height = size.Width * CloneHeight() / CloneWidth();
    size = {std::max(size.Width, MinWidth()), std::max(size.Height, MinHeight())};
    if (size == BoundsRect().Size()) return;

    SetSize(size);
    Resized();
    KeepInPlace(Opposite(dragged));
}

void TVBoxResizeContent::Assign(const TVMedia& source) {
    if (const auto* box = dynamic_cast<const TVBoxResizeContent*>(&source)) {
        MaintainAspectRatio = box->MaintainAspectRatio;
    }
    TVBoxContent::Assign(source);
}
