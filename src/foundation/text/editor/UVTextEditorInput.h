// Turns the keyboard, the mouse and the input method into steps of an in-place edit.
#pragma once

#include <QVariant>
#include <optional>

#include "platform/drawing/UGeometry.h"

class QEvent;
class QInputMethodEvent;
class QInputMethodQueryEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class TVTextBuffer;
class TVTextEditor;

class TVTextEditorInput {
public:
    TVTextEditorInput(TVTextEditor& editor, TVTextBuffer& buffer) : FEditor(editor), FBuffer(buffer) {}

    void Start();
    void Stop();
    /// Has the input method hand over or drop what it is composing.
    void FinishComposition();
    bool ProcessMessage(const QObject& receiver, QEvent& event);

private:
    bool ProcessMouse(const QObject& receiver, const QMouseEvent& event);
    bool MouseDown(const QObject& receiver, const QMouseEvent& event);
    bool MouseMove(const QMouseEvent& event);
    bool MouseUp();
    /// Nothing while the item is scaled to nothing.
    std::optional<TPointF> SurfaceToLocal(QPointF screenPoint) const;
    void SetSelectionFromPoint(QPointF screenPoint, bool extendSelection);

    bool ProcessKeyboard(QEvent& event);
    bool KeyDown(const QKeyEvent& event);
    bool MoveByKey(int key, bool control, bool shift);
    bool EditByKey(int key, bool control, bool shift);
    bool RunCommand(int key);
    bool KeyCharacter(const QKeyEvent& event);

    void Compose(const QInputMethodEvent& event);
    void AnswerQueries(QInputMethodQueryEvent& event) const;
    QVariant Answer(Qt::InputMethodQuery query) const;

    void AnnounceCaret();

    TVTextEditor& FEditor;
    TVTextBuffer& FBuffer;
    bool FCurrentlySelecting = false;
};
