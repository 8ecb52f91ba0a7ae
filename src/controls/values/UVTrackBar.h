// A slider with a caption, snap values and a read-out that can be typed over.
#pragma once

#include <vector>

#include "controls/base/UControl.h"

/// With an empty range (`Min` >= `Max`) the thumb rests at the start and does not follow the pointer.
class TVTrackBar : public TControl {
public:
    enum TVTrackBarOrientation { tbOrizontal, tbVertical };

    /// The radius of the thumb, and the room left for it at each end of the track.
    static constexpr int TrackMargin = 6;

    explicit TVTrackBar(QWidget* parent = nullptr, const QString& name = {});

    int Position() const { return FPosition; }
    /// Clamps, and fires `OnChange` when the position changed.
    void SetPosition(int position);

    // These pull the position into the range without an event.
    int Min() const { return FMin; }
    void SetMin(int min);
    int Max() const { return FMax; }
    void SetMax(int max);

    void SetOrientation(TVTrackBarOrientation orientation);
    void SetUnitType(const QString& unitType) { Change(FUnitType, unitType); }
    void SetLineColor(TColor color) { Change(FLineColor, color); }
    void SetThumbColor(TColor color) { Change(FThumbColor, color); }

    /// Where a press starts a drag.
    QRect TrackRect() const;
    QString ValueText() const { return QString::number(FPosition) + FUnitType; }
    QRect ValueRect() const;

    /// Each has a tick; the first one near the pointer takes the thumb.
    std::vector<int> SnapValues;
    TEvent<> OnChange;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent&) override { FIsDragging = false; }

private:
    bool IsVertical() const { return FOrientation == tbVertical; }
    int TrackLength() const { return (IsVertical() ? height() : width()) - 2 * TrackMargin; }
    /// The pixel of the track line that stands for `value`.
    QPoint PointOf(int value) const;
    void DragTo(QPoint point);
    void SetPositionFromPixel(int pixel);
    void OpenEditor();
    void EditDone(const QString& text);
    void PaintTexts(QPainter& painter) const;
    void PaintTicks(QPainter& painter) const;

    int FPosition = 50;
    int FMin = 0;
    int FMax = 100;
    TVTrackBarOrientation FOrientation = tbOrizontal;
    QString FUnitType;
    TColor FLineColor = 0x757575;
    TColor FThumbColor = 0x800000;
    bool FIsDragging = false;
};
