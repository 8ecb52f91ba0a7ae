#include "editor/shell/window/USlidePane.h"

#include <QEvent>

namespace {

constexpr int kSlideMs = 80;

}  // namespace

TSlidePane::TSlidePane(QWidget* parent, const QString& name, int openedWidth, bool isAnimated)
    : TControl(parent, name) {
    setGeometry(-openedWidth, 0, openedWidth, parent->height());
    hide();
    parent->installEventFilter(this);
    FSlide.setDuration(isAnimated ? kSlideMs : 0);
    connect(&FSlide, &QVariantAnimation::valueChanged, this, [this](const QVariant& left) { SlideTo(left.toInt()); });
}

void TSlidePane::SetOpened(bool isOpened) {
    if (std::exchange(FIsOpened, isOpened) == isOpened) return;
    const int target = isOpened ? 0 : -width();
    FSlide.stop();
    raise();
    if (FSlide.duration() == 0) return SlideTo(target);
    FSlide.setKeyValues({{0, x()}, {1, target}});
    FSlide.start();
}

void TSlidePane::SlideTo(int left) {
    move(left, 0);
    setVisible(left > -width());
}

bool TSlidePane::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) resize(width(), parentWidget()->height());
    return false;
}
