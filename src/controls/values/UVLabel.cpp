#include "controls/values/UVLabel.h"

#include <QMouseEvent>
#include <QStyle>

#include "controls/base/UControlPaint.h"
#include "controls/values/UVInplaceEdit.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kLineGap = 3;
constexpr int kRoomBelowText = 5;

}  // namespace

TVLabel::TVLabel(QWidget* parent, const QString& name) : TControl(parent, name) {
    SetCaption("Label");
    SetAutoSize(true);
}

void TVLabel::SetUnitType(const QString& unitType) {
    if (Change(FUnitType, unitType)) Refit();
}

void TVLabel::SetEditable(bool editable) {
    FEditable = editable;
    setCursor(editable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TVLabel::Paint(QPainter& painter) {
    const QRect text = TextRect();
    PaintText(painter, text, Text(), Font().WithColor(InkColor(Font().Color)));
    if (!FLineVisible && !(FEditable && IsHovered())) return;
    const TColor color = AdjustLuma(FLineColor, FLineVisible && IsHovered() ? FHoverContrast : 0);
    FillRect(painter, {text.x(), text.y() + text.height() + kLineGap, text.width(), 1}, InkColor(color));
}

void TVLabel::AdjustBounds() {
    const QSize wanted = Font().TextSize(Text()) + QSize(0, kRoomBelowText);
    const int left = FAlignment.testFlag(Qt::AlignRight) ? x() + width() - wanted.width() : x();
    setGeometry({QPoint(left, y()), wanted});
}

void TVLabel::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    if (FEditable) OpenEditor();
    OnClick();
}

QRect TVLabel::TextRect() const {
    return QStyle::alignedRect(Qt::LeftToRight, FAlignment | FLayout, Font().TextSize(Text()), rect());
}

void TVLabel::OpenEditor() {
    const QRect bounds = geometry().adjusted(-4, -1, 4, 1).translated(1, -2);
    TVInplaceEdit::Execute(*this, *parentWidget(), WidenedForEditing(bounds, MinEditWidth, FAlignment),
                           {.Value = Caption(),
                            .NumbersOnly = NumbersOnly,
                            .AutoSelect = AutoSelect,
                            .Alignment = FAlignment,
                            .Font = {Font().Name, Font().Size}},
                           [this](const QString& text) { EditDone(text); });
}

void TVLabel::EditDone(QString text) {
    if (NumbersOnly) {
        bool isInteger = false;
        const int value = text.toInt(&isInteger);
        if (!isInteger) return;
        text = QString::number(Min < Max ? Clamp(value, Min, Max) : value);
    }
    SetCaption(text);
    OnEdit();
}
