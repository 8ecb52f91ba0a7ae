#include "controls/lists/UItemsControl.h"

#include <algorithm>

#include "platform/base/UNumbers.h"

int TItemsControl::GetObjectIndex(qint64 object) const {
    const auto item = std::ranges::find(FItems, object, &TItem::Object);
    return item == FItems.end() ? kNoItem : static_cast<int>(item - FItems.begin());
}

QStringList TItemsControl::Items() const {
    QStringList texts;
    for (const TItem& item : FItems) texts.append(item.Text);
    return texts;
}

void TItemsControl::SetItems(const QStringList& texts) {
    FItems.clear();
    for (const QString& text : texts) FItems.push_back({text, ItemCount()});
    ItemsChanged();
}

void TItemsControl::InsertItem(int index, const QString& text, qint64 object) {
    FItems.insert(FItems.begin() + Clamp(index, 0, ItemCount()), {text, object});
    ItemsChanged();
}

void TItemsControl::DeleteItem(int index) {
    if (index < 0 || index >= ItemCount()) return;
    FItems.erase(FItems.begin() + index);
    ItemsChanged();
}

void TItemsControl::SetItemIndex(int index) {
    if (Change(FItemIndex, index)) OnSelect(index);
}

int TItemsControl::ItemAtPos(QPoint point) const {
    for (int index = 0; index < ItemCount(); ++index) {
        if (ItemRect(index).contains(point)) return index;
    }
    return kNoItem;
}

void TItemsControl::MouseDown(const QMouseEvent& event) {
    const int index = ItemAtPos(event.pos());
    if (event.button() == Qt::LeftButton && index != kNoItem) ItemPressed(index);
}

void TItemsControl::SetHoverIndex(int index) {
    if (Change(FHoverIndex, index)) HoverIndexChanged();
}

void TItemsControl::ItemsChanged() {
    Refit();
    update();
}
