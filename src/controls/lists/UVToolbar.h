// A row or column of square glyph items, of which one is selected.
#pragma once

#include <vector>

#include "controls/lists/UItemsControl.h"

class TVToolbar : public TItemsControl {
public:
    enum TVToolbarOrientation { toOrizontal, toVertical };
    /// How the selected item is marked.
    enum TVToolbarDownStyle { styleLineLeft, styleLineRight, styleLineTop, styleLineBottom, styleFill };

    explicit TVToolbar(QWidget* parent = nullptr, const QString& name = {});

    /// One of the `Buttons` is held instead: that drops the selection, and `OnSelect` fires on the release.
    void SetItemIndex(int index) override;

    int ItemSize() const { return FItemSize; }
    void SetItemSize(int size);
    void SetOrientation(TVToolbarOrientation orientation);
    void SetDownStyle(TVToolbarDownStyle style) { Change(FDownStyle, style); }
    void SetHoverContrast(int contrast) { Change(FHoverContrast, contrast); }
    void SetHoverFontColor(TColor color) { Change(FHoverFontColor, color); }
    void SetSelectedColor(TColor color) { Change(FSelectedColor, color); }
    void SetSelectedFontColor(TColor color) { Change(FSelectedFontColor, color); }

    QRect ItemRect(int index) const override;

    /// A click on the selected item deselects it.
    bool AllowAllUp = false;
    /// The items that act as push buttons.
    std::vector<int> Buttons;
    /// By item; shown as soon as the pointer reaches it.
    QStringList Hints;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;
    void ItemPressed(int index) override;
    void HoverIndexChanged() override;
    void MouseUp(const QMouseEvent& event) override;

private:
    void PaintItem(QPainter& painter, int index) const;

    TVToolbarOrientation FOrientation = toOrizontal;
    TVToolbarDownStyle FDownStyle = styleFill;
    int FItemSize = 30;
    int FHoverContrast = 30;
    TColor FHoverFontColor = kBlack;
    TColor FSelectedColor = 0x0080FF;
    TColor FSelectedFontColor = kBlack;
    int FItemDownIndex = kNoItem;
};
