// A row of dots that chooses a page.
#pragma once

#include "controls/base/UControl.h"

/// Dots count from 1.
class TVBulletNavigation : public TControl {
public:
    explicit TVBulletNavigation(QWidget* parent = nullptr, const QString& name = {});

    int BulletIndex() const { return FIndex; }
    /// Takes any value, and fires `OnSelect` when it differs.
    void SetBulletIndex(int index);
    int BulletCount() const { return FCount; }
    void SetBulletCount(int count);

    int Radius() const { return FRadius; }
    void SetRadius(int radius);
    /// The room around each dot.
    void SetSpacing(int spacing);
    void SetOutlineColor(TColor color) { Change(FOutlineColor, color); }
    void SetOutlineWidth(int width) { Change(FOutlineWidth, width); }
    void SetFillColor(TColor color) { Change(FFillColor, color); }
    void SetSelectedFillColor(TColor color) { Change(FSelectedFillColor, color); }

    TEvent<int> OnSelect;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override { resize(CellSize() * FCount, CellSize()); }
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseLeave() override { Change(FHoverIndex, kNoBullet); }

private:
    static constexpr int kNoBullet = -1;

    int CellSize() const { return 2 * (FRadius + FSpacing); }
    int BulletAt(int x) const { return (CellSize() > 0 ? x / CellSize() : 0) + 1; }

    int FIndex = 1;
    int FCount = 3;
    int FRadius = 6;
    int FSpacing = 5;
    TColor FOutlineColor = 0x4D4D4D;
    int FOutlineWidth = 1;
    TColor FFillColor = kWhite;
    TColor FSelectedFillColor = kBlack;
    int FHoverIndex = kNoBullet;
};
