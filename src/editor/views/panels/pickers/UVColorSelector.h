// A grid of colour swatches with a last cell that opens the colour dialog, for the panels' quick colour choices.
#pragma once

#include <vector>

#include "controls/base/UControl.h"

class TVColorSelector : public TControl {
public:
    static const std::vector<TColor> kDefaultColors;

    explicit TVColorSelector(QWidget* parent = nullptr, const QString& name = {});

    const std::vector<TColor>& Colors() const { return FColors; }
    void SetColors(std::vector<TColor> colors);

    TColor SelectedColor() const { return FSelectedColor; }
    /// Fires `OnSelect` when the colour changes.
    void SetSelectedColor(TColor color);
    /// The colour previewed, or `kNoColor`.
    TColor SkimColor() const { return FSkimColor; }
    /// Fires `OnSkim` with the colour, or with `SelectedColor` for `kNoColor`, when it changes.
    void SetSkimColor(TColor color);

    int ItemSize() const { return FItemSize; }
    void SetItemSize(int size);
    int ItemPadding() const { return FItemPadding; }
    void SetItemPadding(int padding);
    void SetIconSelected(const QString& glyph) { Change(FIconSelected, glyph); }
    void SetIconCustom(const QString& glyph) { Change(FIconCustom, glyph); }
    /// The size, glyphs and fixed bounds that every panel and picker of the editor gives it.
    void SetPanelLook(int glyphSize = 19);

    /// The swatch at a point of the control: an index into `Colors`, `Colors().size()` for the custom cell, or -1.
    int ItemAt(QPoint point) const;
    QRect ItemRect(int index) const;
    int HoverIndex() const { return FHoverIndex; }

    TEvent<TColor> OnSelect;
    TEvent<TColor> OnSkim;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent&) override { update(); }
    void MouseEnter() override { SetHoverIndex(-1); }
    void MouseLeave() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int CellSize() const { return FItemSize + 2 * FItemPadding; }
    int Columns() const;
    int CustomIndex() const { return static_cast<int>(FColors.size()); }
    void SetHoverIndex(int index);
    void ChooseCustomColor();
    void PaintSwatch(QPainter& painter, int index) const;
    void PaintCustomCell(QPainter& painter) const;

    std::vector<TColor> FColors = kDefaultColors;
    TColor FSelectedColor = kBlack;
    int FItemSize = 35;
    int FItemPadding = 3;
    QString FIconSelected;
    QString FIconCustom;
    int FHoverIndex = -1;
    TColor FSkimColor = kNoColor;
};
