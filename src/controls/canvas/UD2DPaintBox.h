// The base of the views that draw on a canvas, and stack their mouse behaviour class by class.
#pragma once

#include <QImage>

#include "controls/base/UControl.h"
#include "foundation/canvas/UD2DCanvas.h"

/// The keys and buttons held during a mouse event.
struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    /// The press is the second of a double click.
    bool Double = false;

    static TShiftState From(const QSinglePointEvent& event);
};

/// Nothing erases the background: every frame must cover the whole box, and finds no earlier frame to build on.
class TD2DPaintBox : public TControl {
public:
    explicit TD2DPaintBox(QWidget* parent = nullptr, const QString& name = {});

    /// Measures text at any time, but draws only during `D2DPaint`.
    TD2DCanvas& D2DCanvas() { return FD2DCanvas; }
    const TD2DCanvas& D2DCanvas() const { return FD2DCanvas; }
    TRectF ClientRect() const { return TRectF::From(rect()); }

    /// Drops the buffers that were made for the old size, then fires `OnRefresh`.
    virtual void Refresh();

    TEvent<> OnPaint;
    TEvent<> OnRefresh;

protected:
    /// Draws a whole frame, which starts with the identity transform.
    virtual void D2DPaint() { OnPaint(); }
    /// Also comes once before the box first shows.
    virtual void Resized() { Refresh(); }

    /// While true, moves are drags; otherwise they are hovers.
    virtual bool IsMouseCaptured() const { return false; }

    // These say whether they handled the event. An override calls the inherited one first and acts when that did not.
    /// The left or the middle button.
    virtual bool D2DMouseDown(TShiftState, float /*x*/, float /*y*/) { return false; }
    virtual bool D2DRightMouseDown(float /*x*/, float /*y*/) { return false; }
    virtual bool D2DMouseDrag(TShiftState, float /*x*/, float /*y*/) { return false; }
    virtual bool D2DMouseHover(float /*x*/, float /*y*/) { return false; }
    /// Any button.
    virtual bool D2DMouseUp(TShiftState, float /*x*/, float /*y*/) { return false; }

    virtual void D2DMouseEnter() {}
    virtual void D2DMouseLeave() {}

    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent& event) override;
    void MouseEnter() override { D2DMouseEnter(); }
    void MouseLeave() override { D2DMouseLeave(); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { Resized(); }

private:
    void DrawFrame(QImage& target);

    TD2DCanvas FD2DCanvas;
    /// Only for the frames that cannot be drawn straight into the window.
    QImage FBackBuffer;
};
