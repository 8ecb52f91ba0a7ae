#include "controls/buttons/UVButton.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/base/UControlPaint.h"

namespace {

constexpr QSize kSmallestSize(32, 32);
constexpr int kDisabledBorderContrast = -15;

}  // namespace

TVButton::TVButton(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(kSmallestSize);
    SetCaption("Button");
}

void TVButton::SetDown(bool down) {
    if (!Change(FDown, down && FGroupIndex != 0) || !FDown || !parent()) return;
    for (QObject* sibling : parent()->children()) {
        auto* button = dynamic_cast<TVButton*>(sibling);
        if (button && button != this && button->FGroupIndex == FGroupIndex) button->SetDown(false);
    }
}

void TVButton::SetGroupIndex(int groupIndex) {
    if (Change(FGroupIndex, groupIndex) && groupIndex == 0) FDown = FAllowAllUp = false;
}

void TVButton::SetAction(QAction& action) {
    setEnabled(action.isEnabled());
    connect(&action, &QAction::enabledChanged, this, &QWidget::setEnabled);
    OnClick = [action = QPointer(&action)] {
        if (action) action->trigger();
    };
}

void TVButton::Paint(QPainter& painter) {
    FillRect(painter, rect(), FaceColor());
    if (FBorderWidth > 0) {
        const TColor color = isEnabled() ? FBorderColor : AdjustLuma(Color(), kDisabledBorderContrast);
        FrameRect(painter, rect(), color, FBorderWidth);
    }

    const QPoint shift = IsPressed() || FDown ? QPoint(1, 1) : QPoint();
    const TControlFont font = Font().WithColor(InkColor(CaptionColor()));
    if (OnPaint) {
        painter.setFont(font.ToQt());
        painter.setPen(ToQColor(font.Color));
        OnPaint(painter, rect().translated(shift));
    } else {
        PaintText(painter, CaptionRect().translated(shift), Caption(), font, FAlignment | Qt::AlignVCenter);
    }
}

void TVButton::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    if (FGroupIndex > 0) SetDown(!FAllowAllUp || !FDown);
    OnClick();
}

void TVButton::AdjustBounds() {
    resize(Font().TextSize(Caption()).grownBy(Padding()).expandedTo(kSmallestSize));
}

TColor TVButton::FaceColor() const {
    if (!isEnabled()) return Color();
    return FDown ? FDownColor : HoverColor(FHoverContrast);
}

TColor TVButton::CaptionColor() const {
    if (FDown) return FDownFontColor;
    return IsHovered() ? FHoverFontColor : Font().Color;
}

QRect TVButton::CaptionRect() const {
    QMargins margins = Padding();
    if (FAlignment == Qt::AlignLeft) margins.setLeft(2 * margins.left());
    if (FAlignment == Qt::AlignRight) margins.setRight(2 * margins.right());
    return rect().marginsRemoved(margins);
}
