#include "foundation/text/editor/UVCaretMoves.h"

#include "platform/text/UTextLayout.h"
#include "support/UTestSupport.h"

namespace {

/// "|" marks the caret.
QString Moved(QString marked, std::initializer_list<TSetSelectionMode> modes) {
    const int position = static_cast<int>(marked.indexOf('|'));
    const TTextLayout layout(marked.remove(position, 1));
    TVTextCaret caret{position, 0, position};
    for (const TSetSelectionMode mode : modes) caret = MoveCaret(layout, caret, mode, 1, false);
    return marked.insert(caret.Absolute(), '|');
}

TEST(CaretMoves, StopOnlyBetweenClusters) {
    const struct {
        QString from;
        std::initializer_list<TSetSelectionMode> modes;
        QString to;
    } cases[] = {
        {"a|😀b", {selectRight}, "a😀|b"},
        {"a😀|b", {selectLeft}, "a|😀b"},
        {"a😀|b", {selectLeftChar}, "a|😀b"},
        {"a|😀b", {selectRightChar}, "a😀|b"},
        {"|e\u0301b", {selectRight}, "e\u0301|b"},
        {"a|\r\nb", {selectRight}, "a\r\n|b"},
        {"a\r\n|b", {selectLeft}, "a|\r\nb"},
        {"|ab", {selectLeft}, "|ab"},
        {"ab|", {selectRight}, "ab|"},
        {"|", {selectRightWord, selectLeftWord, selectEnd, selectDown, selectLeft}, "|"},
        {"o|ne two", {selectRightWord}, "one |two"},
        {"one t|wo", {selectRightWord}, "one two|"},
        {"one two |three", {selectLeftWord}, "one |two three"},
        {"|שלום עולם", {selectRightWord}, "שלום |עולם"},
        {"o|ne\r\ntwo", {selectRightWord, selectEnd}, "one\r\ntwo|"},
        {"a\r\nb|c😀\r\nd", {selectEnd}, "a\r\nbc😀|\r\nd"},
        {"a\r\nb|c\r\nd", {selectEnd, selectHome}, "a\r\n|bc\r\nd"},
        {"a\r\n|\r\nb", {selectEnd}, "a\r\n|\r\nb"},
        {"a\r\n|", {selectHome, selectEnd}, "a\r\n|"},
        {"nn|n\r\nnnnn", {selectDown}, "nnn\r\nnn|nn"},
        {"😀\r\nlong line|", {selectUp}, "😀|\r\nlong line"},
        {"ab|\r\n", {selectDown}, "ab\r\n|"},
        {"a\r\nb|", {selectFirst}, "|a\r\nb"},
        {"|a\r\nb", {selectLast}, "a\r\nb|"},
    };
    for (const auto& [from, modes, to] : cases) EXPECT_EQ(Moved(from, modes), to) << from;
}

TEST(CaretMoves, OnlyAVerticalMoveThatFailsKeepsTheSelection) {
    const TTextLayout layout("abc");
    const TVTextCaret selected{0, 0, 2};
    EXPECT_EQ(MoveCaret(layout, selected, selectUp, 1, false), selected);
    EXPECT_EQ(MoveCaret(layout, selected, selectLeft, 1, false), TVTextCaret{});
    EXPECT_EQ(MoveCaret(layout, selected, selectRight, 1, true).SelectionRange(), (TTextRange{1, 1}));
    EXPECT_EQ(MoveCaret(layout, selected, selectAll, 0, false).SelectionRange(), (TTextRange{0, 3}));
}

TEST(CaretMoves, TheEndOfAWrappedLineStaysOnThatLine) {
    TTextLayout layout("one two", {}, {40, 100});
    layout.WordWrapping = TWordWrapping::Wrap;
    const TVTextCaret end = MoveCaret(layout, {}, selectEnd, 0, false);
    EXPECT_EQ(end.Absolute(), 4);
    EXPECT_LT(CaretRect(layout, end, 2).Top, 5);
    EXPECT_GT(CaretRect(layout, {4, 0, 4}, 2).Top, 15);
}

}  // namespace
