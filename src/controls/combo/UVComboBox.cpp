#include "controls/combo/UVComboBox.h"

#include "controls/base/UControlPaint.h"
#include "controls/combo/UVComboBoxDropDownForm.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kChevronWidth = 17;

}  // namespace

TVComboBox::TVComboBox(QWidget* parent, const QString& name)
    : TDropDownControl(parent, name), FIconChevron(kGlyphDefaultDropDown) {
    SetAutoSize(true);
    resize(129, 20);
}

void TVComboBox::SetItems(const QStringList& items) {
    if (Change(FItems, items)) Refit();
}

void TVComboBox::SetItemIndex(int index) {
    if (!Change(FItemIndex, index)) return;
    Refit();
    OnSelect(index);
}

void TVComboBox::SetSkimIndex(int index) {
    if (std::exchange(FSkimIndex, index) != index) OnSkim(index == kNone ? FItemIndex : index);
}

TPopup* TVComboBox::OpenPopup() {
    return TVComboBoxDropDownForm::Execute(*this);
}

void TVComboBox::Paint(QPainter& painter) {
    TControlFont font = Font();
    font.Color = InkColor(IsHovered() && !IsDown() ? FHoverFontColor : font.Color);
    const QRect content = contentsRect();
    PaintText(painter, content.adjusted(0, 0, -kChevronWidth, 0), Selected(), font);

    const QRect chevron = content.adjusted(content.width() - kChevronWidth, 0, 0, 0).translated(0, IsDown() ? 1 : 0);
    PaintGlyph(painter, chevron, FIconChevron, {FIconFontName, chevron.height() + 3, font.Color},
               Qt::AlignRight | Qt::AlignVCenter);
}

void TVComboBox::AdjustBounds() {
    const QString text = Selected().isEmpty() ? "Z" : Selected();
    resize((Font().TextSize(text) + QSize(kChevronWidth, 0)).grownBy(Padding()));
}
