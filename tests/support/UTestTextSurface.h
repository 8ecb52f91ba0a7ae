// A view for the in-place text editor to work in, without a window, and the input that reaches it.
#pragma once

#include <QKeyEvent>

#include "foundation/text/editor/UVTextEditor.h"
#include "foundation/text/editor/UVTextSurface.h"

class TTestTextSurface : public TVTextSurface {
public:
    /// Where the view lies on the screen.
    static constexpr TPointF kOrigin{30, 40};

    virtual ~TTestTextSurface() = default;

    QObject View;
    QObject Popup;
    TMatrix Zoom;
    bool HasFocus = true;

    TReceiver ClassifyReceiver(const QObject& receiver) const override {
        return &receiver == &View ? TReceiver::Surface : &receiver == &Popup ? TReceiver::Popup : TReceiver::Other;
    }
    TMatrix SurfaceMatrix() const override { return Zoom; }
    TPointF ScreenToClient(QPointF screenPoint) const override { return TPointF::From(screenPoint) - kOrigin; }
    bool Focused() const override { return HasFocus; }
    void TakeFocus() override { HasFocus = true; }

    bool Press(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        return VTextEditor().ProcessMessage(View, event);
    }
    /// As one key, a line break as Enter.
    void Type(const QString& text) { Press(text == "\n" ? Qt::Key_Return : Qt::Key_unknown, {}, text); }
};
