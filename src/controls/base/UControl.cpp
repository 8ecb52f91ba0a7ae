#include "controls/base/UControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/base/UCancelMode.h"
#include "controls/base/UControlPaint.h"
#include "controls/base/UDock.h"

TControl::TControl(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
}

TColor TControl::Color() const {
    return FColor ? *FColor : ParentColor();
}

void TControl::SetColor(TColor color) {
    if (Change(FColor, color) && color != kNoColor) SetPaletteColor(QPalette::Window, color);
}

TColor TControl::ParentColor() const {
    const TControl* parent = ParentControl();
    return parent ? parent->Color() : kButtonFaceColor;
}

TControlFont TControl::Font() const {
    if (FFont) return *FFont;
    const TControl* parent = ParentControl();
    return parent ? parent->Font() : TControlFont();
}

void TControl::SetFont(const TControlFont& font) {
    if (!Change(FFont, font)) return;
    SetPaletteColor(QPalette::WindowText, font.Color);
    setFont(font.ToQt());
}

void TControl::SetCaption(const QString& caption) {
    if (!Change(FCaption, caption)) return;
    if (toolTip().isEmpty()) setAccessibleName(caption);
    Refit();
}

void TControl::SetHint(const QString& hint) {
    setToolTip(hint);
    setAccessibleName(hint.isEmpty() ? FCaption : hint);
}

void TControl::SetPadding(const QMargins& padding) {
    setContentsMargins(padding);
    update();
    Refit();
}

void TControl::SetAutoSize(bool autoSize) {
    if (Change(FAutoSize, autoSize)) Refit();
}

void TControl::Refit() {
    if (!FAutoSize) return;
    AdjustBounds();
    if (!isWindow()) Realign(*parentWidget());
}

TColor TControl::HoverColor(int contrast) const {
    return IsHovered() && contrast != 0 ? AdjustLuma(Color(), contrast) : Color();
}

bool TControl::event(QEvent* event) {
    if (const auto* notice = TCancelModeEvent::From(*event)) {
        if (notice->Sender != this) CancelMode();
        return true;
    }
    switch (event->type()) {
        case QEvent::Enter: SetHovered(true); return true;
        case QEvent::Leave: SetHovered(false); return true;
        case QEvent::FontChange: Refit(); break;
        // After these the release goes elsewhere.
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::WindowBlocked: Change(FIsPressed, false); break;
        default: break;
    }
    return QWidget::event(event);
}

void TControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FillRect(painter, rect(), Color());
    Paint(painter);
}

void TControl::mousePressEvent(QMouseEvent* event) {
    const QPointer self(this);
    const QWidget* popupBefore = QApplication::activePopupWidget();
    if (event->button() == Qt::LeftButton) Change(FIsPressed, true);
    OnMouseDown(*event);
    if (self) MouseDown(*event);
    // A pop-up that the press opened takes the release.
    if (self && QApplication::activePopupWidget() != popupBefore) Change(FIsPressed, false);
}

void TControl::mouseMoveEvent(QMouseEvent* event) {
    const QPointer self(this);
    if (!event->buttons().testFlag(Qt::LeftButton)) Change(FIsPressed, false);
    OnMouseMove(*event);
    if (self) MouseMove(*event);
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer self(this);
    if (event->button() == Qt::LeftButton) Change(FIsPressed, false);
    OnMouseUp(*event);
    if (self) MouseUp(*event);
}

const TControl* TControl::ParentControl() const {
    for (const QWidget* widget = this; !widget->isWindow();) {
        widget = widget->parentWidget();
        if (const auto* control = dynamic_cast<const TControl*>(widget)) return control;
    }
    return nullptr;
}

void TControl::SetHovered(bool isHovered) {
    if (!Change(FIsHovered, isHovered && isEnabled())) return;
    const QPointer self(this);
    (isHovered ? OnMouseEnter : OnMouseLeave)();
    if (self) isHovered ? MouseEnter() : MouseLeave();
}

void TControl::SetPaletteColor(QPalette::ColorRole role, TColor color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Active, role, ToQColor(color));
    colors.setColor(QPalette::Inactive, role, ToQColor(color));
    if (role == QPalette::Window) colors.setColor(QPalette::Disabled, role, ToQColor(color));
    setPalette(colors);
}

QRect ScreenRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}
