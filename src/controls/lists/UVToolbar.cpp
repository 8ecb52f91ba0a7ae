#include "controls/lists/UVToolbar.h"

#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "controls/base/UControlPaint.h"

namespace {

constexpr int kLineWidth = 4;
constexpr QPoint kPressShift{1, 1};

struct TMark {
    QRect Rect;
    QPoint GlyphShift;
};

TMark MarkOf(TVToolbar::TVToolbarDownStyle style, const QRect& item) {
    switch (style) {
        case TVToolbar::styleLineLeft: return {item.adjusted(0, 0, kLineWidth - item.width(), 0), {-1, 0}};
        case TVToolbar::styleLineRight: return {item.adjusted(item.width() - kLineWidth, 0, 0, 0), {1, 0}};
        case TVToolbar::styleLineTop: return {item.adjusted(0, 0, 0, kLineWidth - item.height()), {0, -1}};
        case TVToolbar::styleLineBottom: return {item.adjusted(0, item.height() - kLineWidth, 0, 0), {0, 1}};
        case TVToolbar::styleFill: break;
    }
    return {item, kPressShift};
}

}  // namespace

TVToolbar::TVToolbar(QWidget* parent, const QString& name) : TItemsControl(parent, name) {
    resize(129, 20);
    SetAutoSize(true);
}

void TVToolbar::SetItemIndex(int index) {
    if (index == kNoItem || std::ranges::find(Buttons, index) == Buttons.end()) {
        TItemsControl::SetItemIndex(index);
        return;
    }
    Change(FItemDownIndex, index);
    DropSelection();
}

void TVToolbar::SetItemSize(int size) {
    if (Change(FItemSize, size)) Refit();
}

void TVToolbar::SetOrientation(TVToolbarOrientation orientation) {
    if (!Change(FOrientation, orientation)) return;
    // The old length must not become the new thickness.
    if (AutoSize()) resize(size().transposed());
    Refit();
}

QRect TVToolbar::ItemRect(int index) const {
    const int start = index * (FItemSize + 1);
    return FOrientation == toVertical ? QRect(0, start, width(), FItemSize) : QRect(start, 0, FItemSize, height());
}

void TVToolbar::Paint(QPainter& painter) {
    for (int index = 0; index < ItemCount(); ++index) PaintItem(painter, index);
}

void TVToolbar::PaintItem(QPainter& painter, int index) const {
    const QRect item = ItemRect(index);
    const bool isSelected = index == ItemIndex();
    const bool isHovered = index == HoverIndex();
    if (isSelected || isHovered) FillRect(painter, item, AdjustLuma(Color(), FHoverContrast));

    QPoint shift = index == FItemDownIndex ? kPressShift : QPoint();
    if (isSelected) {
        const TMark mark = MarkOf(FDownStyle, item);
        FillRect(painter, mark.Rect, FSelectedColor);
        shift += mark.GlyphShift;
    }
    const TColor color = isSelected ? FSelectedFontColor : isHovered ? FHoverFontColor : Font().Color;
    PaintGlyph(painter, item.translated(shift), ItemText(index), Font().WithColor(InkColor(color)));
}

void TVToolbar::AdjustBounds() {
    const int length = ItemCount() * (FItemSize + 1);
    const QSize wanted = FOrientation == toVertical ? QSize(width(), length) : QSize(length, height());
    resize(wanted.expandedTo({FItemSize, FItemSize}));
}

void TVToolbar::ItemPressed(int index) {
    SetItemIndex(AllowAllUp && index == ItemIndex() ? kNoItem : index);
}

void TVToolbar::HoverIndexChanged() {
    if (HoverIndex() == kNoItem || HoverIndex() >= Hints.size()) return;
    SetHint(Hints[HoverIndex()]);
    QToolTip::showText(QCursor::pos(), toolTip(), this, ItemRect(HoverIndex()));
}

void TVToolbar::MouseUp(const QMouseEvent&) {
    const int held = FItemDownIndex;
    if (Change(FItemDownIndex, kNoItem)) OnSelect(held);
}
