#include "controls/colors/UColorPalette.h"

#include <QMouseEvent>

#include "controls/base/UControlPaint.h"

namespace {

constexpr int kCell = 35;
constexpr int kRows = 4;
constexpr int kColumns = 5;
constexpr TColor kPalette[kRows][kColumns] = {{0x000000, 0xFFFFFF, 0x3642F3, 0x621EE8, 0xAF279B},
                                              {0xB4503E, 0xF29521, 0xF3A803, 0xD3BB00, 0x879500},
                                              {0x4FAE4B, 0x49C28A, 0x39DBCC, 0x3AEAFE, 0x06C0FE},
                                              {0x0097FE, 0x2256FE, 0x475478, 0x9D9D9D, 0x8A7C5F}};

std::optional<QPoint> CellAt(QPoint point) {
    if (!QRect(0, 0, kColumns * kCell, kRows * kCell).contains(point)) return std::nullopt;
    return QPoint(point.x() / kCell, point.y() / kCell);
}

TColor ColorOf(QPoint cell) {
    return kPalette[cell.y()][cell.x()];
}

/// A pixel smaller than its share, which leaves the grid.
QRect RectOf(QPoint cell) {
    return {cell * kCell + QPoint(1, 1), QSize(kCell - 1, kCell - 1)};
}

}  // namespace

TColorPalette::TColorPalette(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(kColumns * kCell + 1, kRows * kCell + 1);
}

void TColorPalette::Paint(QPainter& painter) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            FillRect(painter, RectOf({column, row}), ColorOf({column, row}));
    }
    if (FHoverCell) FrameRect(painter, RectOf(*FHoverCell).adjusted(-1, -1, 1, 1), kWhite);
}

void TColorPalette::MouseDown(const QMouseEvent& event) {
    if (const auto cell = CellAt(event.pos())) OnPick(ColorOf(*cell));
}

void TColorPalette::MouseMove(const QMouseEvent& event) {
    Change(FHoverCell, CellAt(event.pos()));
    if (FHoverCell) OnSkim(ColorOf(*FHoverCell));
}

void TColorPalette::MouseLeave() {
    Change(FHoverCell, std::nullopt);
    OnSkim(kNoColor);
}
