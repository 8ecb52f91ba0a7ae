// The base of every owner-drawn control, and by itself the plain panel that holds others.
#pragma once

#include <QWidget>
#include <optional>
#include <type_traits>

#include "controls/base/UControlFont.h"
#include "platform/base/UEvent.h"

/// A handler may delete the control. Code that goes on after firing an event watches `this` through a `QPointer`.
class TControl : public QWidget {
public:
    explicit TControl(QWidget* parent = nullptr, const QString& name = {});

    /// The background: the parent's until one is set. `kNoColor` lets what lies behind show.
    TColor Color() const;
    void SetColor(TColor color);
    TColor ParentColor() const;

    /// The parent's until one is set. Stock widgets inside the control inherit it too.
    TControlFont Font() const;
    void SetFont(const TControlFont& font);

    /// Only controls that have a use for a caption draw it.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

    /// The tool tip, which also names a glyph-only control for screen readers.
    void SetHint(const QString& hint);

    /// Keeps the content, and docked children, away from the edges: `contentsRect()` is what remains.
    QMargins Padding() const { return contentsMargins(); }
    void SetPadding(const QMargins& padding);
    void SetPadding(int padding) { SetPadding({padding, padding, padding, padding}); }

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

    /// The pointer is over the control, and it is enabled.
    bool IsHovered() const { return FIsHovered && isEnabled(); }
    /// The left button went down on the control and is still held.
    bool IsPressed() const { return FIsPressed; }

    // These fire before the control's own handling.
    TEvent<const QMouseEvent&> OnMouseDown;
    TEvent<const QMouseEvent&> OnMouseMove;
    TEvent<const QMouseEvent&> OnMouseUp;
    TEvent<> OnMouseEnter;
    TEvent<> OnMouseLeave;

protected:
    /// Draws over the background, which is already filled with `Color()`.
    virtual void Paint(QPainter&) {}

    /// Any button. The second press of a double click arrives here too, with the type `MouseButtonDblClick`.
    virtual void MouseDown(const QMouseEvent&) {}
    /// With or without a button held.
    virtual void MouseMove(const QMouseEvent&) {}
    virtual void MouseUp(const QMouseEvent&) {}
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    /// The control has the focus, and the user pressed or opened a menu on another: see UCancelMode.h.
    virtual void CancelMode() {}

    /// Takes the size that the content needs. Called through `Refit`, as when caption, font or padding change.
    virtual void AdjustBounds() {}
    /// While `AutoSize()` is on, adjusts the bounds and lets docked neighbours follow.
    void Refit();

    /// Stores a value that differs and repaints. True when it differed.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        update();
        return true;
    }

    /// `Color()`, with its luminance shifted by `contrast` while the pointer is over the control.
    TColor HoverColor(int contrast) const;
    /// `color` for a text or a stroke, but silver while the control is disabled.
    TColor InkColor(TColor color) const { return isEnabled() ? color : kSilver; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const TControl* ParentControl() const;
    void SetHovered(bool isHovered);
    void SetPaletteColor(QPalette::ColorRole role, TColor color);

    std::optional<TColor> FColor;
    std::optional<TControlFont> FFont;
    QString FCaption;
    bool FAutoSize = false;
    bool FIsHovered = false;
    bool FIsPressed = false;
};

/// The widget's area in screen coordinates.
QRect ScreenRect(const QWidget& widget);
