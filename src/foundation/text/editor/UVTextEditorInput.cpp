#include "foundation/text/editor/UVTextEditorInput.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <bit>

#include "foundation/text/editor/UVTextEditor.h"
#include "foundation/text/editor/UVTextSurface.h"

namespace {

using TReceiver = TVTextSurface::TReceiver;

struct TMoveKey {
    int Key;
    TSetSelectionMode Plain;
    TSetSelectionMode WithControl;
};

constexpr TMoveKey kMoveKeys[] = {
    {Qt::Key_Left, selectLeft, selectLeftWord}, {Qt::Key_Right, selectRight, selectRightWord},
    {Qt::Key_Up, selectUp, selectUp},           {Qt::Key_Down, selectDown, selectDown},
    {Qt::Key_Home, selectHome, selectFirst},    {Qt::Key_End, selectEnd, selectLast},
};

QString WithoutControlCharacters(QString text) {
    return text.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
}

}  // namespace

void TVTextEditorInput::Start() {
    if (!FEditor.Surface) return;
    FEditor.Surface->TakeFocus();
    SetSelectionFromPoint(QCursor::pos(), false);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void TVTextEditorInput::Stop() {
    FCurrentlySelecting = false;
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void TVTextEditorInput::FinishComposition() {
    if (FBuffer.Preedit.isEmpty()) return;
    QGuiApplication::inputMethod()->commit();
    FBuffer.Preedit.clear();
    FEditor.UpdateTextSize();
}

bool TVTextEditorInput::ProcessMessage(const QObject& receiver, QEvent& event) {
    // Input reaches a window first and then, a second time, the control it is meant for.
    if (!FEditor.Active() || !FEditor.Surface || receiver.isWindowType()) return false;
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return ProcessMouse(receiver, static_cast<QMouseEvent&>(event));
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::InputMethodQuery:
            return FEditor.Surface->ClassifyReceiver(receiver) == TReceiver::Surface && ProcessKeyboard(event);
        default: return false;
    }
}

void TVTextEditorInput::AnnounceCaret() {
    QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    Broadcast(messageUpdateSurface);
    Broadcast(messageEditorUpdateCaretFormat);
}

bool TVTextEditorInput::ProcessMouse(const QObject& receiver, const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) return MouseMove(event);
    if (event.button() != Qt::LeftButton) return false;
    return event.type() == QEvent::MouseButtonRelease ? MouseUp() : MouseDown(receiver, event);
}

bool TVTextEditorInput::MouseDown(const QObject& receiver, const QMouseEvent& event) {
    const TReceiver target = FEditor.Surface->ClassifyReceiver(receiver);
    if (target == TReceiver::Popup) return false;
    const auto point = SurfaceToLocal(event.globalPosition());
    if (target != TReceiver::Surface || !point || !FEditor.BoxRect().Contains(*point)) {
        FEditor.Close();
        return false;
    }

    FEditor.Surface->TakeFocus();
    FinishComposition();
    FBuffer.PushHistory();
    if (event.type() == QEvent::MouseButtonDblClick) {
        FBuffer.SelectWord();
    } else {
        SetSelectionFromPoint(event.globalPosition(), event.modifiers().testFlag(Qt::ShiftModifier));
    }
    FCurrentlySelecting = true;
    AnnounceCaret();
    return true;
}

bool TVTextEditorInput::MouseMove(const QMouseEvent& event) {
    // The release may have gone to another program.
    if (!event.buttons().testFlag(Qt::LeftButton)) MouseUp();
    if (!FCurrentlySelecting) return false;
    FBuffer.PushHistory();
    SetSelectionFromPoint(event.globalPosition(), true);
    AnnounceCaret();
    return true;
}

bool TVTextEditorInput::MouseUp() {
    return std::exchange(FCurrentlySelecting, false);
}

std::optional<TPointF> TVTextEditorInput::SurfaceToLocal(QPointF screenPoint) const {
    const auto inverse = (FEditor.Matrix() * FEditor.Surface->SurfaceMatrix()).Inverted();
    if (!inverse) return {};
    return inverse->Map(FEditor.Surface->ScreenToClient(screenPoint));
}

void TVTextEditorInput::SetSelectionFromPoint(QPointF screenPoint, bool extendSelection) {
    if (const auto point = SurfaceToLocal(screenPoint)) {
        FBuffer.SetSelectionFromPoint(*point - FEditor.TextRect().TopLeft(), extendSelection);
    }
}

bool TVTextEditorInput::ProcessKeyboard(QEvent& event) {
    if (event.type() == QEvent::InputMethodQuery) {
        AnswerQueries(static_cast<QInputMethodQueryEvent&>(event));
        return true;
    }
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) MouseUp();
    if (FCurrentlySelecting) return false;

    if (event.type() == QEvent::KeyPress && !KeyDown(static_cast<QKeyEvent&>(event))) return false;
    if (event.type() == QEvent::InputMethod) Compose(static_cast<QInputMethodEvent&>(event));
    if (FEditor.Active() && (event.type() == QEvent::KeyPress || event.type() == QEvent::InputMethod)) {
        FEditor.UpdateTextSize();
        AnnounceCaret();
    }
    event.accept();
    return true;
}

bool TVTextEditorInput::KeyDown(const QKeyEvent& event) {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    if (event.modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier)) return false;
    if (event.key() == Qt::Key_Escape) {
        FEditor.Cancel();
        return true;
    }
    return MoveByKey(event.key(), control, shift) || EditByKey(event.key(), control, shift) ||
           (control ? RunCommand(event.key()) : KeyCharacter(event));
}

bool TVTextEditorInput::MoveByKey(int key, bool control, bool shift) {
    const auto move = std::ranges::find(kMoveKeys, key, &TMoveKey::Key);
    if (move == std::end(kMoveKeys)) return false;
    FBuffer.PushHistory();
    FBuffer.SetSelection(control ? move->WithControl : move->Plain, 1, shift);
    return true;
}

bool TVTextEditorInput::EditByKey(int key, bool control, bool shift) {
    switch (key) {
        case Qt::Key_Backspace:
            FBuffer.PushHistory();
            FBuffer.DeleteBackward();
            return true;
        case Qt::Key_Delete:
            FBuffer.PushHistory();
            FBuffer.DeleteForward();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FBuffer.PushHistory();
            FBuffer.Type("\r\n");
            return true;
        case Qt::Key_Insert: return (control || shift) && RunCommand(control ? Qt::Key_C : Qt::Key_V);
        default: return false;
    }
}

bool TVTextEditorInput::RunCommand(int key) {
    switch (key) {
        case Qt::Key_B: FEditor.SetCaretFormatBold(!FEditor.CaretFormatBold()); return true;
        case Qt::Key_I: FEditor.SetCaretFormatItalic(!FEditor.CaretFormatItalic()); return true;
        case Qt::Key_U: FEditor.SetCaretFormatUnderline(!FEditor.CaretFormatUnderline()); return true;
        case Qt::Key_C: FBuffer.CopyToClipboard(); return true;
        case Qt::Key_Z: FBuffer.Undo(); return true;
        case Qt::Key_A:
            FBuffer.PushHistory();
            FBuffer.SetSelection(selectAll, 0, true);
            return true;
        case Qt::Key_V:
            FBuffer.PushHistory();
            FBuffer.PasteFromClipboard();
            return true;
        case Qt::Key_X:
            FBuffer.PushHistory();
            FBuffer.CopyToClipboard();
            FBuffer.DeleteSelection();
            return true;
        default: return false;
    }
}

bool TVTextEditorInput::KeyCharacter(const QKeyEvent& event) {
    const QString text = WithoutControlCharacters(event.text());
    if (text.isEmpty()) return false;
    FBuffer.PushHistory();
    FBuffer.Type(text);
    return true;
}

void TVTextEditorInput::Compose(const QInputMethodEvent& event) {
    FBuffer.Preedit = event.preeditString();
    const QString text = WithoutControlCharacters(event.commitString());
    const bool replacesSelection = !FBuffer.Preedit.isEmpty() && !FBuffer.Caret.SelectionRange().IsEmpty();
    if (text.isEmpty() && event.replacementLength() == 0 && !replacesSelection) return;

    FBuffer.PushHistory();
    FBuffer.DeleteSelection();
    if (event.replacementLength() > 0) {
        FBuffer.SetSelection(selectAbsoluteLeading, FBuffer.Caret.Absolute() + event.replacementStart(), false);
        FBuffer.SetSelection(selectRightChar, event.replacementLength(), true);
    }
    FBuffer.Type(text);
}

void TVTextEditorInput::AnswerQueries(QInputMethodQueryEvent& event) const {
    for (auto rest = static_cast<unsigned>(event.queries().toInt()); rest != 0; rest &= rest - 1) {
        const auto query = static_cast<Qt::InputMethodQuery>(1u << std::countr_zero(rest));
        event.setValue(query, Answer(query));
    }
    event.accept();
}

QVariant TVTextEditorInput::Answer(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled: return true;
        case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
        case Qt::ImCursorRectangle:
            return (FEditor.Matrix() * FEditor.Surface->SurfaceMatrix()).MapBounds(FEditor.GetCaretRect()).ToQt();
        case Qt::ImSurroundingText: return FEditor.Text();
        case Qt::ImCurrentSelection: return FBuffer.SelectedText();
        case Qt::ImCursorPosition:
        case Qt::ImAbsolutePosition: return FBuffer.Caret.Absolute();
        case Qt::ImAnchorPosition: return FBuffer.Caret.Anchor;
        default: return {};
    }
}
