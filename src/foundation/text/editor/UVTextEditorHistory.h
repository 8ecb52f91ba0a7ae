// The undo stack of one in-place edit, apart from the movie's. There is no redo.
#pragma once

#include <vector>

#include "foundation/text/UVTextCaret.h"
#include "platform/text/UTextLayout.h"

class TVTextEditorHistory {
public:
    void Clear() { FStack.clear(); }
    bool CanPop() const { return !FStack.empty(); }
    /// Does nothing for a state that equals the top one.
    void Push(const TVTextCaret& caret, const TTextLayout& layout);
    /// Does nothing on an empty stack. The layout keeps its size.
    void Pop(TVTextCaret& caret, TTextLayout& layout);

private:
    struct THistoryItem {
        TVTextCaret Caret;
        TTextLayout Layout;

        bool operator==(const THistoryItem&) const = default;
    };

    std::vector<THistoryItem> FStack;
};
