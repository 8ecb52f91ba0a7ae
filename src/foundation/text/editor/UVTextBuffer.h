// The text under edit with its caret and its undo stack, and the steps that change them.
#pragma once

#include "foundation/text/editor/UVCaretMoves.h"
#include "foundation/text/editor/UVTextEditorHistory.h"

/// No step records itself: the caller decides with `PushHistory` what one undo takes back.
class TVTextBuffer {
public:
    TTextLayout Layout;
    TVTextCaret Caret;
    /// What an input method is composing. It shows at the caret but is not yet part of the text.
    QString Preedit;

    /// The selection, or the whole text when nothing is selected.
    TTextRange EditRange() const;
    QString SelectedText() const;
    /// Of the last selected character, or else of the one before the caret.
    TVCaretFormat CaretFormat() const;
    /// The layout and the caret as they look with the `Preedit` typed in.
    std::pair<TTextLayout, TVTextCaret> Shown() const;

    void SetSelection(TSetSelectionMode mode, int advance, bool extendSelection);
    /// `point` is in the layout's coordinates.
    void SetSelectionFromPoint(TPointF point, bool extendSelection);
    void SelectWord();

    /// Replaces the selection.
    void Type(const QString& text);
    void DeleteSelection();
    /// The selection, or else the character or line break before the caret.
    void DeleteBackward();
    /// The selection, or else the cluster behind the caret.
    void DeleteForward();

    void CopyToClipboard() const;
    /// Leaves the pasted text selected.
    void PasteFromClipboard();

    void PushHistory() { FHistory.Push(Caret, Layout); }
    void Undo() { FHistory.Pop(Caret, Layout); }

private:
    void Remove(TTextRange range);

    TVTextEditorHistory FHistory;
};
