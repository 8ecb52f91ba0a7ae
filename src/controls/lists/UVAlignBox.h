// A container that stacks its children at full width and scrolls them with a thin bar of its own.
#pragma once

#include <QVariantAnimation>
#include <optional>
#include <vector>

#include "controls/base/UControl.h"
#include "controls/base/UWheelNotches.h"

/// Every child widget is stacked, in the order of joining; it chooses its height and the box the rest.
class TVAlignBox : public TControl {
public:
    static constexpr int ScrollbarWidth = 10;

    explicit TVAlignBox(QWidget* parent = nullptr, const QString& name = {});

    void Append(QWidget& control);
    void SetLineColor(TColor color) { Change(FLineColor, color); }

    /// The heights of the shown children added up.
    int Range() const { return FRange; }
    int Offset() const { return FOffset; }
    void SetOffset(int offset);
    /// Glides there.
    void ScrollTo(int offset);
    void ScrollToTop() { ScrollTo(0); }

    QRect ScrollbarRect() const { return {width() - ScrollbarWidth, 0, ScrollbarWidth, height()}; }
    QRect ThumbRect() const;

protected:
    void Paint(QPainter& painter) override;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent&) override { FDrag.reset(); }
    void MouseLeave() override { FIsOverScrollbar = false; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct TDrag {
        int Y;
        int Offset;
    };

    bool Overflows() const { return height() < FRange; }
    bool IsOnScrollbar(QPoint point) const { return Overflows() && point.x() >= width() - ScrollbarWidth; }
    int ClampOffset(int offset) const;
    double OffsetPerPixel() const;
    std::vector<QWidget*> ShownChildren() const;
    void AlignControls();
    void PlaceChildren();

    TColor FLineColor = 0xE4E4E4;
    int FRange = 0;
    int FOffset = 0;
    std::optional<TDrag> FDrag;
    bool FIsOverScrollbar = false;
    bool FIsAligning = false;
    TWheelNotches FWheel;
    QVariantAnimation FGlide;
};
