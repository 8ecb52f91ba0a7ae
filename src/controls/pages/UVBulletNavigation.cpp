#include "controls/pages/UVBulletNavigation.h"

#include <QMouseEvent>

#include "controls/base/UShapePaint.h"

TVBulletNavigation::TVBulletNavigation(QWidget* parent, const QString& name) : TControl(parent, name) {
    SetAutoSize(true);
}

void TVBulletNavigation::SetBulletIndex(int index) {
    if (Change(FIndex, index)) OnSelect(index);
}

void TVBulletNavigation::SetBulletCount(int count) {
    if (Change(FCount, count)) Refit();
}

void TVBulletNavigation::SetRadius(int radius) {
    if (Change(FRadius, radius)) Refit();
}

void TVBulletNavigation::SetSpacing(int spacing) {
    if (Change(FSpacing, spacing)) Refit();
}

void TVBulletNavigation::Paint(QPainter& painter) {
    for (int index = 1; index <= FCount; ++index) {
        const QPointF center((index - 0.5) * CellSize(), CellSize() / 2.0);
        const bool isSelected = index == FIndex;
        const int outlineWidth = FOutlineWidth + (index == FHoverIndex && !isSelected ? 1 : 0);
        PaintCircle(painter, center, FRadius + (isSelected ? 1 : 0),
                    isSelected ? InkColor(FSelectedFillColor) : FFillColor,
                    StrokePen(InkColor(FOutlineColor), outlineWidth));
    }
}

void TVBulletNavigation::MouseDown(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) SetBulletIndex(std::min(FCount, BulletAt(event.pos().x())));
}

void TVBulletNavigation::MouseMove(const QMouseEvent& event) {
    Change(FHoverIndex, rect().contains(event.pos()) ? BulletAt(event.pos().x()) : kNoBullet);
}
