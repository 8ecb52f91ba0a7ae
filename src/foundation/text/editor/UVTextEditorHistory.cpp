#include "foundation/text/editor/UVTextEditorHistory.h"

#include "foundation/text/UVTextLayoutEditor.h"

void TVTextEditorHistory::Push(const TVTextCaret& caret, const TTextLayout& layout) {
    THistoryItem item{caret, TTextLayout()};
    TVTextLayoutEditor::AssignContent(item.Layout, layout);
    if (FStack.empty() || FStack.back() != item) FStack.push_back(std::move(item));
}

void TVTextEditorHistory::Pop(TVTextCaret& caret, TTextLayout& layout) {
    if (!CanPop()) return;
    caret = FStack.back().Caret;
    TVTextLayoutEditor::AssignContent(layout, FStack.back().Layout);
    FStack.pop_back();
}
