#include "controls/pages/UVPagebar.h"

#include <QPainter>

#include "controls/base/UControlPaint.h"
#include "controls/base/UShapePaint.h"

namespace {

constexpr int kEmptyWidth = 140;
constexpr int kFirstItemLeft = 5;

}  // namespace

TVPagebar::TVPagebar(QWidget* parent, const QString& name) : TItemsControl(parent, name) {
    resize(kEmptyWidth, 20);
    SetAutoSize(true);
}

QRect TVPagebar::ItemRect(int index) const {
    const auto widthOf = [&](int item) { return Font().TextWidth(ItemText(item)) + 2 * FItemSpacing; };
    int left = kFirstItemLeft;
    for (int item = 0; item < index; ++item) left += widthOf(item);
    return {left, 0, widthOf(index), height() - FArrowHeight};
}

void TVPagebar::Paint(QPainter& painter) {
    FillRect(painter, {0, height() - FArrowHeight, width(), FArrowHeight}, ParentColor());
    for (int index = 0; index < ItemCount(); ++index) {
        const QRect item = ItemRect(index);
        const bool isSelected = index == ItemIndex();
        const TColor color = isSelected ? FSelectedFontColor : index == HoverIndex() ? FHoverFontColor : Font().Color;
        if (isSelected) PaintArrow(painter, item);
        PaintText(painter, item, ItemText(index), Font().WithColor(InkColor(color)), Qt::AlignCenter);
    }
}

void TVPagebar::PaintArrow(QPainter& painter, const QRect& item) const {
    const double x = QRectF(item).center().x();
    const double y = item.height() - 1;
    PaintPolygon(painter, {{x - FArrowHeight, y}, {x + FArrowHeight, y}, {x, y + FArrowHeight}}, Color());
}

void TVPagebar::AdjustBounds() {
    resize(ItemCount() == 0 ? kEmptyWidth : ItemRect(ItemCount() - 1).right() + 1 + FItemSpacing, height());
}
