// A flat selection box: the chosen text and a chevron, which open a list with previews and type-to-search.
#pragma once

#include <QStringList>

#include "controls/popups/UDropDownControl.h"

/// A row of the list, about to be drawn.
struct TVComboBoxRow {
    int Index = 0;
    bool Selected = false;
    bool Hovered = false;
    QRect Rect;
    /// What the user has typed so far.
    QString Search;

    /// A handler may change the font in which the list draws the row, or draw the row itself and set `Handled`.
    TControlFont Font;
    bool Handled = false;
};

class TVComboBox : public TDropDownControl {
public:
    static constexpr int kNone = -1;

    explicit TVComboBox(QWidget* parent = nullptr, const QString& name = {});

    const QStringList& Items() const { return FItems; }
    void SetItems(const QStringList& items);

    int ItemIndex() const { return FItemIndex; }
    /// Any value is stored. Fires `OnSelect` when it changes.
    void SetItemIndex(int index);
    /// Empty when `ItemIndex()` names no item.
    QString Selected() const { return FItems.value(FItemIndex); }

    /// The row being previewed, or `kNone`.
    int SkimIndex() const { return FSkimIndex; }
    void SetSkimIndex(int index);

    void SetHoverFontColor(TColor color) { Change(FHoverFontColor, color); }
    void SetIconChevron(const QString& glyph) { Change(FIconChevron, glyph); }
    void SetIconFontName(const QString& name) { Change(FIconFontName, name); }

    TColor ListColor = kBlack;
    /// 0 makes the list as wide as the box.
    int ListWidth = 200;
    /// The most rows shown at once; `kNone` shows all that fit the screen.
    int ListHeightMaxCount = kNone;
    QMargins ListItemPadding{10, 10, 10, 10};
    TColor ListItemFontColor = kWhite;
    TColor ListItemHoverFontColor = kSilver;
    TColor ListItemSelectedFontColor = kTeal;

    /// Also fires for every step that the keys take through the open list, and when Esc takes them back.
    TEvent<int> OnSelect;
    /// The row to show for now: the one under the pointer, and `ItemIndex()` when the preview ends.
    TEvent<int> OnSkim;
    TEvent<QPainter&, TVComboBoxRow&> OnCustomDrawText;

private:
    TPopup* OpenPopup() override;
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;

    QStringList FItems;
    int FItemIndex = kNone;
    int FSkimIndex = kNone;
    TColor FHoverFontColor = kSilver;
    QString FIconChevron;
    QString FIconFontName = kIconFontAlias;
};
