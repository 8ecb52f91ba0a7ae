#include "foundation/text/editor/UVTextEditorHistory.h"

#include "support/UTestSupport.h"

TEST(TextEditorHistory, KeepsEachStateOnceAndRestoresItInTheBoxOfTheEdit) {
    TVTextEditorHistory history;
    TTextLayout layout("abc", {}, {100, 50});
    TVTextCaret caret{1, 0, 1};
    history.Push(caret, layout);
    layout.MaxSize = {300, 80};
    history.Push(caret, layout);
    const TTextLayout plain = layout;
    layout.ChangeFormat({0, 1}, [](TCharFormat& format) { format.Weight = kBoldWeight; });
    history.Push(caret, layout);
    const TTextLayout bold = layout;
    history.Push({2, 0, 0}, layout);

    const struct {
        TVTextCaret caret;
        const TTextLayout& layout;
    } expected[] = {{{2, 0, 0}, bold}, {{1, 0, 1}, bold}, {{1, 0, 1}, plain}};
    for (const auto& [expectedCaret, expectedLayout] : expected) {
        ASSERT_TRUE(history.CanPop());
        layout.SetText("changed");
        history.Pop(caret, layout);
        EXPECT_EQ(caret, expectedCaret);
        EXPECT_EQ(layout, expectedLayout);
    }
    EXPECT_FALSE(history.CanPop());
    history.Pop(caret, layout);
    EXPECT_EQ(layout, plain);
}
