// Mouse and keyboard input that takes the user's road: through the window, with its focus, hover and pop-up rules.
//
// Points are in the widget's coordinates and may lie outside it; none means its centre. The window must be shown.
#pragma once

#include <QWidget>
#include <optional>

using TMousePoint = std::optional<QPoint>;

/// Shows the window and waits until it is on screen and active.
void ShowWindow(QWidget& window);

/// Moves the pointer there, with whatever buttons are held.
void Hover(QWidget& widget, TMousePoint point = {});
/// Moves the pointer out of every window.
void HoverAway();

void Press(QWidget& widget, TMousePoint point = {}, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
void Release(QWidget& widget, TMousePoint point = {}, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
/// The widget and its window may die of the press.
void Click(QWidget& widget, TMousePoint point = {}, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
void DoubleClick(QWidget& widget, TMousePoint point = {});
/// Presses, moves by way of the middle, and releases.
void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});
/// One notch away from the user is 120.
void Wheel(QWidget& widget, int delta, TMousePoint point = {}, Qt::KeyboardModifiers modifiers = {});

/// To the open pop-up, or else to the focused widget of the widget's window. Shortcuts get their chance.
void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// ASCII only.
void TypeText(QWidget& widget, const QString& text);
