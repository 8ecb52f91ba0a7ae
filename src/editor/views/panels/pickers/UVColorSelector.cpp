#include "editor/views/panels/pickers/UVColorSelector.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/base/UControlPaint.h"
#include "controls/colors/UColorDialog.h"
#include "resources/UGlyphs.h"

namespace {

// The room between the custom cell's dashed ring and its fill.
constexpr int kCustomInset = 2;
// The rim of a white swatch, which would vanish on the white pickers.
constexpr TColor kWhiteRim = 13421772;

QRectF Circle(const QRect& cell, int inset) {
    return QRectF(cell).adjusted(inset + 0.5, inset + 0.5, -inset - 0.5, -inset - 0.5);
}

}  // namespace

const std::vector<TColor> TVColorSelector::kDefaultColors{0x000000, 0xFFFFFF, 1033457, 14391349,
                                                          6179124,  10206235, 2326247};

TVColorSelector::TVColorSelector(QWidget* parent, const QString& name)
    : TControl(parent, name), FIconSelected(kGlyphCheck), FIconCustom(kGlyphPalette) {
    resize(200, 200);
    SetAutoSize(true);
    setMouseTracking(true);
}

void TVColorSelector::SetPanelLook(int glyphSize) {
    SetAutoSize(false);
    SetItemSize(30);
    SetItemPadding(4);
    SetIconSelected(kGlyphCheck);
    SetIconCustom(kGlyphPalette);
    SetFont(TControlFont::Icons(glyphSize));
}

void TVColorSelector::SetColors(std::vector<TColor> colors) {
    FColors = std::move(colors);
    FHoverIndex = -1;
    Refit();
    update();
}

void TVColorSelector::SetSelectedColor(TColor color) {
    if (!Change(FSelectedColor, color)) return;
    OnSelect(color);
}

void TVColorSelector::SetSkimColor(TColor color) {
    if (FSkimColor == color) return;
    FSkimColor = color;
    OnSkim(color == kNoColor ? FSelectedColor : color);
}

void TVColorSelector::SetItemSize(int size) {
    if (!Change(FItemSize, size)) return;
    Refit();
}

void TVColorSelector::SetItemPadding(int padding) {
    if (!Change(FItemPadding, padding)) return;
    Refit();
}

int TVColorSelector::Columns() const {
    return std::max(1, width() / std::max(1, CellSize()));
}

QRect TVColorSelector::ItemRect(int index) const {
    const int columns = Columns();
    return {index % columns * CellSize(), index / columns * CellSize(), CellSize(), CellSize()};
}

int TVColorSelector::ItemAt(QPoint point) const {
    for (int index = 0; index <= CustomIndex(); ++index) {
        if (ItemRect(index).contains(point)) return index;
    }
    return -1;
}

void TVColorSelector::AdjustBounds() {
    const int columns = Columns();
    const int rows = (CustomIndex() + 1 + columns - 1) / columns;
    resize(columns * CellSize(), rows * CellSize());
}

void TVColorSelector::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    update();
}

void TVColorSelector::SetHoverIndex(int index) {
    if (Change(FHoverIndex, index)) update();
}

void TVColorSelector::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    const int index = ItemAt(event.position().toPoint());
    if (index < 0) return;
    if (index < CustomIndex()) return SetSelectedColor(FColors[index]);
    ChooseCustomColor();
}

void TVColorSelector::ChooseCustomColor() {
    const QPointer<TVColorSelector> self(this);
    QWidget* popup = window();
    const std::optional<TColor> color = ChooseColor(FSelectedColor);
    if (!self) return;
    if (color) SetSelectedColor(*color);
    if (popup && popup != this) popup->activateWindow();
}

void TVColorSelector::MouseMove(const QMouseEvent& event) {
    const int index = ItemAt(event.position().toPoint());
    SetHoverIndex(index);
    SetSkimColor(index >= 0 && index < CustomIndex() ? FColors[index] : kNoColor);
}

void TVColorSelector::MouseLeave() {
    SetSkimColor(kNoColor);
    SetHoverIndex(-1);
}

void TVColorSelector::Paint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int index = 0; index < CustomIndex(); ++index) PaintSwatch(painter, index);
    PaintCustomCell(painter);
}

void TVColorSelector::PaintSwatch(QPainter& painter, int index) const {
    const QRect cell = ItemRect(index);
    const TColor color = FColors[index];
    if (index == FHoverIndex) {
        painter.setPen(QPen(Qt::black, 1));
    } else {
        painter.setPen(color == kWhite ? QPen(ToQColor(kWhiteRim), 1) : Qt::NoPen);
    }
    painter.setBrush(ToQColor(color));
    painter.drawEllipse(Circle(cell, FItemPadding));
    if (color == FSelectedColor) {
        PaintGlyph(painter, cell, FIconSelected, Font().WithColor(color == kWhite ? kBlack : kWhite));
    }
}

void TVColorSelector::PaintCustomCell(QPainter& painter) const {
    const QRect cell = ItemRect(CustomIndex());
    if (FHoverIndex == CustomIndex()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(Circle(cell, FItemPadding));
    }
    const bool isSwatch = std::ranges::find(FColors, FSelectedColor) != FColors.end();
    if (isSwatch) return PaintGlyph(painter, cell, FIconCustom, Font().WithColor(kBlack));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(FSelectedColor));
    painter.drawEllipse(Circle(cell, FItemPadding + kCustomInset));
    PaintGlyph(painter, cell, FIconSelected, Font().WithColor(FSelectedColor == kWhite ? kBlack : kWhite));
}
