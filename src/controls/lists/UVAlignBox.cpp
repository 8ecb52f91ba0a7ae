#include "controls/lists/UVAlignBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/base/UControlPaint.h"
#include "controls/base/UDock.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UScope.h"

namespace {

constexpr int kWheelStep = 30;
constexpr int kGlideMs = 170;
constexpr TColor kTrackColor = 0xE9E9E9;
constexpr TColor kThumbColor = 0x7F7F7F;

int TotalHeight(const std::vector<QWidget*>& widgets) {
    int height = 0;
    for (const QWidget* widget : widgets) height += widget->height();
    return height;
}

}  // namespace

TVAlignBox::TVAlignBox(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(100, 200);
    FGlide.setDuration(kGlideMs);
    FGlide.setEasingCurve(QEasingCurve::OutQuad);
    connect(&FGlide, &QVariantAnimation::valueChanged, this, [this](const QVariant& offset) {
        if (FGlide.state() == QAbstractAnimation::Running) SetOffset(offset.toInt());
    });
}

void TVAlignBox::Append(QWidget& control) {
    const bool staysHidden = control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide);
    control.setParent(this);
    control.setVisible(!staysHidden);
    AlignControls();
}

void TVAlignBox::SetOffset(int offset) {
    if (Change(FOffset, ClampOffset(offset))) AlignControls();
}

void TVAlignBox::ScrollTo(int offset) {
    FGlide.stop();
    if (ClampOffset(offset) == FOffset) return;
    FGlide.setStartValue(FOffset);
    FGlide.setEndValue(ClampOffset(offset));
    FGlide.start();
}

QRect TVAlignBox::ThumbRect() const {
    const int top = Round(FOffset / OffsetPerPixel());
    const int bottom = Round((FOffset + height()) / OffsetPerPixel());
    return {width() - ScrollbarWidth, top, ScrollbarWidth, bottom - top};
}

void TVAlignBox::Paint(QPainter& painter) {
    const std::vector<QWidget*> shown = ShownChildren();
    for (std::size_t index = 1; index < shown.size(); ++index) {
        FillRect(painter, {0, shown[index]->y() - 1, width(), 1}, FLineColor);
    }
    if (!Overflows()) return;
    if (FIsOverScrollbar) FillRect(painter, ScrollbarRect(), kTrackColor);
    FillRect(painter, ThumbRect().adjusted(FIsOverScrollbar ? 0 : ScrollbarWidth / 2, 0, 0, 0), kThumbColor);
}

void TVAlignBox::MouseDown(const QMouseEvent& event) {
    const QPoint point = event.pos();
    if (event.button() != Qt::LeftButton || !IsOnScrollbar(point)) return;
    FGlide.stop();
    if (!ThumbRect().contains(point)) SetOffset(Round(point.y() * OffsetPerPixel()));
    FDrag = {point.y(), FOffset};
}

void TVAlignBox::MouseMove(const QMouseEvent& event) {
    if (!IsPressed()) FDrag.reset();
    if (FDrag) SetOffset(Round(FDrag->Offset + (event.pos().y() - FDrag->Y) * OffsetPerPixel()));
    Change(FIsOverScrollbar, IsOnScrollbar(event.pos()));
}

bool TVAlignBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded: static_cast<QChildEvent*>(event)->child()->installEventFilter(this); break;
        case QEvent::ChildRemoved: static_cast<QChildEvent*>(event)->child()->removeEventFilter(this); [[fallthrough]];
        case QEvent::Resize:
        case QEvent::Show: AlignControls(); break;
        default: break;
    }
    return TControl::event(event);
}

bool TVAlignBox::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent: AlignControls(); break;
        // The box gets no word of the pointer going from its scroll bar to a child.
        case QEvent::Enter: Change(FIsOverScrollbar, false); break;
        default: break;
    }
    return false;
}

void TVAlignBox::wheelEvent(QWheelEvent* event) {
    event->setAccepted(Overflows());
    if (!Overflows()) return;
    FGlide.stop();
    SetOffset(FOffset - kWheelStep * Clamp(FWheel.Add(*event), -1, 1));
}

int TVAlignBox::ClampOffset(int offset) const {
    return Clamp(offset, 0, std::max(FRange - height(), 0));
}

double TVAlignBox::OffsetPerPixel() const {
    return Overflows() && height() > 0 ? static_cast<double>(FRange) / height() : 1;
}

std::vector<QWidget*> TVAlignBox::ShownChildren() const {
    std::vector<QWidget*> shown;
    for (QObject* child : children()) {
        auto* widget = dynamic_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !widget->isHidden()) shown.push_back(widget);
    }
    return shown;
}

void TVAlignBox::AlignControls() {
    if (FIsAligning) return;
    const TScopedValue aligning(FIsAligning, true);
    PlaceChildren();
    // A child may answer its new width with a new height.
    if (TotalHeight(ShownChildren()) != FRange) PlaceChildren();
    update();
}

void TVAlignBox::PlaceChildren() {
    const std::vector<QWidget*> shown = ShownChildren();
    FRange = TotalHeight(shown);
    FOffset = ClampOffset(FOffset);
    int y = -FOffset;
    for (QWidget* child : shown) {
        child->setGeometry(0, y, Overflows() ? width() - ScrollbarWidth : width(), child->height());
        if (!child->isVisible()) Realign(*child);
        y += child->height() + 1;
    }
}
