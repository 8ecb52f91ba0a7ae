// What list boxes, page bars and tool bars share: a row or column of texts, one selected and one under the pointer.
#pragma once

#include <QMouseEvent>
#include <QStringList>
#include <vector>

#include "controls/base/UControl.h"

/// Each item carries a number of the owner's choosing, its object. Changing the items leaves `ItemIndex` alone.
class TItemsControl : public TControl {
public:
    static constexpr int kNoItem = -1;

    int ItemCount() const { return static_cast<int>(FItems.size()); }
    const QString& ItemText(int index) const { return FItems.at(index).Text; }
    qint64 ItemObject(int index) const { return FItems.at(index).Object; }
    /// The first item with that object, or `kNoItem`.
    int GetObjectIndex(qint64 object) const;

    QStringList Items() const;
    /// Each item gets its position as its object.
    void SetItems(const QStringList& texts);
    void AddItem(const QString& text, qint64 object = 0) { InsertItem(ItemCount(), text, object); }
    void InsertItem(int index, const QString& text, qint64 object = 0);
    void DeleteItem(int index);
    void ClearItems() { SetItems({}); }

    int ItemIndex() const { return FItemIndex; }
    /// Takes any value, and fires `OnSelect` when it differs.
    virtual void SetItemIndex(int index);

    virtual QRect ItemRect(int index) const = 0;
    /// `kNoItem` where there is none.
    virtual int ItemAtPos(QPoint point) const;

    TEvent<int> OnSelect;

protected:
    using TControl::TControl;

    int HoverIndex() const { return FHoverIndex; }
    virtual void HoverIndexChanged() {}
    virtual void ItemPressed(int index) { SetItemIndex(index); }
    /// Without an event.
    void DropSelection() { Change(FItemIndex, kNoItem); }

    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override { SetHoverIndex(ItemAtPos(event.pos())); }
    void MouseLeave() override { SetHoverIndex(kNoItem); }

private:
    struct TItem {
        QString Text;
        qint64 Object;
    };

    void SetHoverIndex(int index);
    void ItemsChanged();

    std::vector<TItem> FItems;
    int FItemIndex = kNoItem;
    int FHoverIndex = kNoItem;
};
