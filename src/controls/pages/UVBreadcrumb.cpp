#include "controls/pages/UVBreadcrumb.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/base/UControlPaint.h"
#include "controls/base/UShapePaint.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kMinTextWidth = 30;
constexpr int kMaxTextWidth = 120;
constexpr QChar kSeparator = u'/';

}  // namespace

TVBreadcrumb::TVBreadcrumb(QWidget* parent, const QString& name)
    : TControl(parent, name), FIconHome(kGlyphDefaultHome), FIconChevron(kGlyphDefaultSeparator) {
    resize(129, 20);
}

void TVBreadcrumb::Insert(int index, const QString& text, std::any object) {
    FItems.insert(FItems.begin() + Clamp(index, 0, Level()), {text, std::move(object)});
    LevelsChanged();
}

QString TVBreadcrumb::Path() const {
    QString path;
    for (const TLevel& level : FItems) path += level.Text + kSeparator;
    return path;
}

void TVBreadcrumb::SetPath(const QString& path) {
    const QString levels = path.endsWith(kSeparator) ? path.chopped(1) : path;
    FItems.clear();
    if (!levels.isEmpty()) {
        for (const QString& text : levels.split(kSeparator)) FItems.push_back({text});
    }
    LevelsChanged();
}

void TVBreadcrumb::SetItemPadding(int padding) {
    if (Change(FItemPadding, padding)) Refit();
}

void TVBreadcrumb::SetMaxWidth(int width) {
    if (Change(FMaxWidth, width)) Refit();
}

void TVBreadcrumb::SetIconHome(const QString& glyph) {
    if (Change(FIconHome, glyph)) Refit();
}

void TVBreadcrumb::SetIconHomeFont(const TControlFont& font) {
    if (Change(FIconHomeFont, font)) Refit();
}

QRect TVBreadcrumb::CellRect(int index) const {
    return {WidthBefore(index) - ScrollOffset(), 0, CellWidth(index), height()};
}

void TVBreadcrumb::Paint(QPainter& painter) {
    PaintHome(painter);
    for (int index = 0; index < Level(); ++index) PaintLevel(painter, index);
}

void TVBreadcrumb::AdjustBounds() {
    resize(WithinMaxWidth(WidthBefore(Level())), height());
}

void TVBreadcrumb::MouseDown(const QMouseEvent& event) {
    const int index = CellAt(event.pos().x());
    if (event.button() != Qt::LeftButton || !IsClickable(index)) return;
    CutBackTo(index);
    OnSelect();
}

void TVBreadcrumb::MouseMove(const QMouseEvent& event) {
    SetHoverIndex(CellAt(event.pos().x()));
}

int TVBreadcrumb::CellWidth(int index) const {
    const int textWidth = index == kHome ? FIconHomeFont.TextWidth(FIconHome)
                                         : Clamp(Font().TextWidth(FItems.at(index).Text), kMinTextWidth, kMaxTextWidth);
    return textWidth + 2 * FItemPadding;
}

int TVBreadcrumb::WidthBefore(int index) const {
    int width = 0;
    for (int cell = kHome; cell < index; ++cell) width += CellWidth(cell);
    return width;
}

int TVBreadcrumb::WithinMaxWidth(int width) const {
    return FMaxWidth >= 0 ? std::min(width, FMaxWidth) : width;
}

int TVBreadcrumb::ScrollOffset() const {
    const int excess = WidthBefore(Level()) - WithinMaxWidth(width());
    int offset = 0;
    for (int cell = kHome; cell < Level() - 1 && offset < excess; ++cell) offset += CellWidth(cell);
    return offset;
}

int TVBreadcrumb::CellAt(int x) const {
    // A border counts for the cell on its left.
    int left = -ScrollOffset();
    for (int cell = kHome; cell < Level() && x >= left; ++cell) {
        left += CellWidth(cell);
        if (x <= left) return cell;
    }
    return kNoCell;
}

void TVBreadcrumb::SetHoverIndex(int index) {
    if (Change(FHoverIndex, index)) setCursor(IsClickable(index) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TVBreadcrumb::CutBackTo(int index) {
    FItems.resize(index + 1);
    LevelsChanged();
}

void TVBreadcrumb::LevelsChanged() {
    SetHoverIndex(kNoCell);
    Refit();
    update();
}

TColor TVBreadcrumb::TextColor(int index) const {
    return index == FHoverIndex ? FItemHoverFontColor : InkColor(Font().Color);
}

void TVBreadcrumb::PaintHome(QPainter& painter) const {
    const QRect cell = CellRect(kHome);
    if (!FItems.empty()) FillRect(painter, cell, FItemColor);
    PaintGlyph(painter, cell, FIconHome, FItems.empty() ? FIconHomeFont : FIconHomeFont.WithColor(TextColor(kHome)));
}

void TVBreadcrumb::PaintLevel(QPainter& painter, int index) const {
    const QRect cell = CellRect(index);
    const bool isLast = index == Level() - 1;
    FillRect(painter, cell, FItemColor);
    if (isLast) {
        const QRectF tag = cell;
        const QPointF notch(cell.x() + FItemPadding / 2.0, tag.center().y());
        PaintPolygon(painter, {tag.topLeft(), tag.topRight(), tag.bottomRight(), tag.bottomLeft(), notch},
                     InkColor(FItemLastColor));
    } else if (cell.x() > 0) {
        PaintGlyph(painter, {cell.x() - FItemPadding, 0, 2 * FItemPadding, height()}, FIconChevron,
                   FIconChevronFont.WithColor(InkColor(FIconChevronFont.Color)));
    }
    PaintElidedText(painter, cell.adjusted(FItemPadding, 0, -FItemPadding, 0), FItems[index].Text,
                    Font().WithColor(isLast ? FItemLastFontColor : TextColor(index)), Qt::AlignCenter);
}
