// A range slider: two handles that bound an interval of a video, and the position being shown inside it.
#pragma once

#include "controls/base/UControl.h"

/// Values are whole milliseconds. `Min` <= `IntervalStart` <= `Position` <= `IntervalEnd` <= `Max`, as far as the
/// setters can keep it: each keeps its value within its neighbours.
class TVTrimBar : public TControl {
public:
    enum class THitTest { hitNone, hitLeftHandle, hitRightHandle, hitInner };

    explicit TVTrimBar(QWidget* parent = nullptr, const QString& name = "TrimBar");

    int Position() const { return FPosition; }
    /// Fires `OnChange` when the kept value differs.
    void SetPosition(int position);
    int Min() const { return FMin; }
    void SetMin(int min) { Change(FMin, min); }
    int Max() const { return FMax; }
    void SetMax(int max) { Change(FMax, max); }
    int IntervalStart() const { return FIntervalStart; }
    void SetIntervalStart(int start);
    int IntervalEnd() const { return FIntervalEnd; }
    void SetIntervalEnd(int end);

    void SetBarColor(TColor color) { Change(FBarColor, color); }
    void SetBarOutlineColor(TColor color) { Change(FBarOutlineColor, color); }
    void SetBarInnerColor(TColor color) { Change(FBarInnerColor, color); }
    void SetHandleColor(TColor color) { Change(FHandleColor, color); }
    void SetHandleHoverColor(TColor color) { Change(FHandleHoverColor, color); }
    void SetPositionColor(TColor color) { Change(FPositionColor, color); }

    // In the control's pixels.
    QRect LeftHandleRect() const;
    QRect RightHandleRect() const;
    QRect InnerRect() const;
    THitTest HitTest(QPoint point) const;

    TEvent<> OnChange;

private:
    /// Pixels per millisecond.
    double Scale() const;
    int ValueAt(int x) const;

    void Paint(QPainter& painter) override;
    void PaintHandle(QPainter& painter, const QRect& handle, THitTest part) const;
    void PaintPosition(QPainter& painter) const;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent& event) override;
    void MouseEnter() override { Change(FHoverTest, THitTest::hitNone); }
    void MouseLeave() override { Change(FHoverTest, THitTest::hitNone); }
    void changeEvent(QEvent* event) override;

    int FPosition = 50;
    int FMin = 0;
    int FMax = 100;
    int FIntervalStart = 0;
    int FIntervalEnd = 100;
    TColor FBarColor = 0x2C2C2C;
    TColor FBarOutlineColor = kTeal;
    TColor FBarInnerColor = 0x6B6B6B;
    TColor FHandleColor = kSilver;
    TColor FHandleHoverColor = kWhite;
    TColor FPositionColor = kRed;
    THitTest FHitTest = THitTest::hitNone;
    THitTest FHoverTest = THitTest::hitNone;
    int FMouseDownX = 0;
    int FMouseDownIntervalStart = 0;
    int FMouseDownIntervalEnd = 0;
};

/// "01:02:05" with hours, "01:15" with minutes, else "05.250".
QString TrimBarTimeText(int ms);
