#include "controls/buttons/UVToggleSwitch.h"

#include <QMouseEvent>

#include "controls/base/UControlPaint.h"

namespace {

constexpr int kSwitchWidth = 34;
constexpr int kSwitchSpacing = 7;
constexpr int kThumbWidth = 10;
constexpr int kThumbInset = 2;
constexpr int kMinHeight = 14;

}  // namespace

TVToggleSwitch::TVToggleSwitch(QWidget* parent, const QString& name) : TControl(parent, name) {
    SetCaption("Switch");
    SetAutoSize(true);
}

QRect TVToggleSwitch::TrackRect() const {
    return {FSwitchAlign == alSwitchLeft ? 0 : width() - kSwitchWidth, 0, kSwitchWidth, height()};
}

void TVToggleSwitch::Paint(QPainter& painter) {
    FillRect(painter, TrackRect(), FChecked && isEnabled() ? FSwitchCheckedColor : FSwitchColor);

    QRect thumb = TrackRect().marginsRemoved(QMargins() + kThumbInset);
    if (FChecked) thumb.translate(thumb.width() - kThumbWidth, 0);
    thumb.setWidth(kThumbWidth);
    FillRect(painter, thumb, FThumbColor);

    TControlFont font = Font();
    font.Color = InkColor(font.Color);
    font.StrikeOut |= !isEnabled() || (FSwitchAlign == alSwitchRight && !FChecked);
    constexpr int kTaken = kSwitchWidth + kSwitchSpacing;
    PaintText(painter, {FSwitchAlign == alSwitchLeft ? kTaken : 0, 0, width() - kTaken, height()}, Caption(), font);
}

void TVToggleSwitch::MouseDown(const QMouseEvent& event) {
    const int fromEdge = FSwitchAlign == alSwitchLeft ? event.pos().x() : width() - event.pos().x();
    if (event.button() != Qt::LeftButton || fromEdge > kSwitchWidth) return;
    SetChecked(!FChecked);
    OnClick();
}

void TVToggleSwitch::AdjustBounds() {
    const QSize caption = Font().TextSize(Caption());
    resize(kSwitchWidth + kSwitchSpacing + caption.width(), std::max(caption.height(), kMinHeight));
}
