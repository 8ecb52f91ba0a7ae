#include "foundation/text/editor/UVTextBuffer.h"

#include <QClipboard>
#include <QGuiApplication>

#include "foundation/text/UVTextLayoutEditor.h"

namespace {

QString WithCrLf(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
}

bool EndsInPair(QStringView text) {
    return text.endsWith(u"\r\n") ||
           (text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate());
}

}  // namespace

TTextRange TVTextBuffer::EditRange() const {
    const TTextRange selection = Caret.SelectionRange();
    return selection.IsEmpty() ? TVTextLayoutEditor::GetLayoutTextRange(Layout) : selection;
}

QString TVTextBuffer::SelectedText() const {
    const TTextRange selection = Caret.SelectionRange();
    return Layout.Text().mid(selection.Start, selection.Length);
}

TVCaretFormat TVTextBuffer::CaretFormat() const {
    return TVTextLayoutEditor::GetCaretFormatting(Layout, Caret.SelectionRange().End());
}

std::pair<TTextLayout, TVTextCaret> TVTextBuffer::Shown() const {
    if (Preedit.isEmpty()) return {Layout, Caret};
    TTextLayout layout = Layout;
    TCharFormat format = CaretFormat();
    format.Underline = true;
    layout.Replace({Caret.Absolute(), 0}, Preedit, format);
    return {layout, MoveCaret(layout, Caret, selectRightChar, static_cast<int>(Preedit.size()), false)};
}

void TVTextBuffer::SetSelection(TSetSelectionMode mode, int advance, bool extendSelection) {
    Caret = MoveCaret(Layout, Caret, mode, advance, extendSelection);
}

void TVTextBuffer::SetSelectionFromPoint(TPointF point, bool extendSelection) {
    const TTextHit hit = Layout.HitTestPoint(point);
    SetSelection(hit.IsTrailing ? selectAbsoluteTrailing : selectAbsoluteLeading, hit.Cluster.Range.Start,
                 extendSelection);
}

void TVTextBuffer::SelectWord() {
    SetSelection(selectLeftWord, 1, false);
    SetSelection(selectRightWord, 1, true);
}

void TVTextBuffer::Type(const QString& text) {
    DeleteSelection();
    if (text.isEmpty()) return;
    const int position = Caret.Absolute();
    const TVCaretFormat format = CaretFormat();
    TVTextLayoutEditor::InsertTextAt(Layout, position, text, &format);
    SetSelection(selectAbsoluteTrailing, position + static_cast<int>(text.size()) - 1, false);
}

void TVTextBuffer::Remove(TTextRange range) {
    if (range.IsEmpty()) return;
    TVTextLayoutEditor::RemoveTextAt(Layout, range.Start, range.Length);
    SetSelection(selectAbsoluteLeading, range.Start, false);
}

void TVTextBuffer::DeleteSelection() {
    Remove(Caret.SelectionRange());
}

void TVTextBuffer::DeleteBackward() {
    if (!Caret.SelectionRange().IsEmpty()) return DeleteSelection();
    const int end = Caret.Absolute();
    const int length = std::min(EndsInPair(QStringView(Layout.Text()).left(end)) ? 2 : 1, end);
    Remove({end - length, length});
}

void TVTextBuffer::DeleteForward() {
    if (!Caret.SelectionRange().IsEmpty()) return DeleteSelection();
    Remove(Layout.ClusterAt(Caret.Absolute()).Range);
}

void TVTextBuffer::CopyToClipboard() const {
    // Other programs on this desktop end their lines in LF alone.
    if (!Caret.SelectionRange().IsEmpty()) QGuiApplication::clipboard()->setText(SelectedText().replace("\r\n", "\n"));
}

void TVTextBuffer::PasteFromClipboard() {
    const QString text = WithCrLf(QGuiApplication::clipboard()->text());
    if (text.isEmpty()) return;
    DeleteSelection();
    TVTextLayoutEditor::InsertTextAt(Layout, Caret.Absolute(), text);
    SetSelection(selectRightChar, static_cast<int>(text.size()), true);
}
