#include "controls/lists/UVListBox.h"

#include <QPainter>

#include "controls/base/UControlPaint.h"

TVListBox::TVListBox(QWidget* parent, const QString& name) : TItemsControl(parent, name) {
    resize(129, 20);
    SetAutoSize(true);
}

void TVListBox::SetItemPadding(const QMargins& padding) {
    if (Change(FItemPadding, padding)) Refit();
}

void TVListBox::SetItemPaddingLeft(int padding) {
    SetItemPadding({padding, FItemPadding.top(), FItemPadding.right(), FItemPadding.bottom()});
}

int TVListBox::ItemHeight() const {
    return std::max(Font().LineHeight() + FItemPadding.top() + FItemPadding.bottom(), 0) + 1;
}

QRect TVListBox::ItemRect(int index) const {
    const int height = ItemHeight();
    return {0, index * height, width(), height - 1};
}

int TVListBox::ItemAtPos(QPoint point) const {
    const int index = point.y() / ItemHeight();
    return point.y() >= 0 && index < ItemCount() ? index : kNoItem;
}

void TVListBox::Paint(QPainter& painter) {
    for (int index = 0; index < ItemCount(); ++index) PaintRow(painter, index);
}

void TVListBox::PaintRow(QPainter& painter, int index) {
    const bool isSelected = index == ItemIndex();
    const int contrast = index == HoverIndex() && FHoverContrast != 0 ? FHoverContrast : FContrast;
    TColor background = isSelected ? FSelectedColor : AdjustLuma(Color(), contrast);
    TColor textColor = isSelected ? FSelectedFontColor : InkColor(Font().Color);
    CustomDraw(index, isSelected, background, textColor);

    const QRect row = ItemRect(index);
    const QRect textRect = row.marginsRemoved(FItemPadding);
    FillRect(painter, row, background);
    PaintElidedText(painter, textRect, ItemText(index), Font().WithColor(textColor));
    CustomDrawText(index, isSelected, painter, textRect);
}

void TVListBox::AdjustBounds() {
    resize(width(), ItemHeight() * std::max(ItemCount(), 1));
}

void TVListBox::HoverIndexChanged() {
    OnSkim(HoverIndex() == kNoItem ? ItemIndex() : HoverIndex());
}
