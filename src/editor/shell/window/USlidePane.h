// A pane that opens over the left edge of its parent, at its full height.
#pragma once

#include <QVariantAnimation>

#include "controls/base/UControl.h"

class TSlidePane : public TControl {
public:
    /// Closed at first.
    TSlidePane(QWidget* parent, const QString& name, int openedWidth, bool isAnimated);

    bool Opened() const { return FIsOpened; }
    void SetOpened(bool isOpened);

private:
    void SlideTo(int left);
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool FIsOpened = false;
    QVariantAnimation FSlide;
};
