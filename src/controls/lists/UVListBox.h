// A list of text rows that is as tall as its rows and does not scroll by itself.
#pragma once

#include "controls/lists/UItemsControl.h"

class TVListBox : public TItemsControl {
public:
    explicit TVListBox(QWidget* parent = nullptr, const QString& name = {});

    /// Keeps a row's text away from the row's edges.
    QMargins ItemPadding() const { return FItemPadding; }
    void SetItemPadding(const QMargins& padding);
    void SetItemPaddingLeft(int padding);

    /// The luminance shift of every row's background.
    void SetContrast(int contrast) { Change(FContrast, contrast); }
    void SetHoverContrast(int contrast) { Change(FHoverContrast, contrast); }
    void SetSelectedColor(TColor color) { Change(FSelectedColor, color); }
    void SetSelectedFontColor(TColor color) { Change(FSelectedFontColor, color); }

    /// With the line of background that parts a row from the next.
    int ItemHeight() const;
    QRect ItemRect(int index) const override;
    int ItemAtPos(QPoint point) const override;

    /// The row that the pointer has reached, for a preview; `ItemIndex()` when it leaves the rows.
    TEvent<int> OnSkim;
    /// Index, whether it is selected, and the background and text colours, which the handler may change.
    TEvent<int, bool, TColor&, TColor&> CustomDraw;
    /// Index, whether it is selected, and the rectangle of the text, which is already drawn.
    TEvent<int, bool, QPainter&, const QRect&> CustomDrawText;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;
    void HoverIndexChanged() override;

private:
    void PaintRow(QPainter& painter, int index);

    QMargins FItemPadding{10, 4, 10, 4};
    int FContrast = 0;
    int FHoverContrast = 10;
    TColor FSelectedColor = kRed;
    TColor FSelectedFontColor = kWhite;
};
