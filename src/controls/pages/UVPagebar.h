// A flat tab strip with an arrow under the selected text.
#pragma once

#include "controls/lists/UItemsControl.h"

class TVPagebar : public TItemsControl {
public:
    explicit TVPagebar(QWidget* parent = nullptr, const QString& name = {});

    void SetHoverFontColor(TColor color) { Change(FHoverFontColor, color); }
    void SetSelectedFontColor(TColor color) { Change(FSelectedFontColor, color); }
    /// The room on each side of an item's text.
    void SetItemSpacing(int spacing) { Change(FItemSpacing, spacing); }
    /// Also the height of the strip under the items, which has the parent's colour.
    int ArrowHeight() const { return FArrowHeight; }
    void SetArrowHeight(int height) { Change(FArrowHeight, height); }

    QRect ItemRect(int index) const override;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;

private:
    void PaintArrow(QPainter& painter, const QRect& item) const;

    TColor FHoverFontColor = kBlack;
    TColor FSelectedFontColor = kBlack;
    int FItemSpacing = 6;
    int FArrowHeight = 12;
};
