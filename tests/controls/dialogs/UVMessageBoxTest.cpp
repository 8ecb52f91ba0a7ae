#include "controls/dialogs/UVMessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "controls/dialogs/UVProgressBox.h"
#include "support/UTestDisplay.h"
#include "support/UTestSupport.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

using enum TModalResult;
using testing::ElementsAre;

TEST(MessageBox, ReturnsThePressedButtonOrNoneForEsc) {
    const TMessageAnswerer user({No, None});
    EXPECT_EQ(TVMessageBox::Execute("Save <b>this</b>?", TMessageType::Confirmation, {Yes, No}), No);
    EXPECT_EQ(TVMessageBox::Execute("No way out", TMessageType::Custom, {}), None);
    EXPECT_THAT(user.Titles, ElementsAre("Confirmation", "Message"));
    EXPECT_THAT(user.Messages, ElementsAre("Save <b>this</b>?", "No way out"));
}

TEST(MessageBox, EnterPressesTheFirstButtonUnlessThereIsNone) {
    const struct {
        Qt::Key key;
        std::vector<TModalResult> buttons;
        TModalResult result;
    } cases[] = {{Qt::Key_Return, {No, Yes}, No}, {Qt::Key_Enter, {Ok}, Ok}, {Qt::Key_Return, {}, None}};
    for (const auto& [key, buttons, result] : cases) {
        bool stayed = false;
        const auto user = WhenShown<TVMessageBox>([&](TVMessageBox& box) {
            PressKey(box, key);
            stayed = box.isVisible();
            box.close();
        });
        EXPECT_EQ(TVMessageBox::Execute("Replace it?", TMessageType::Confirmation, buttons), result) << key;
        EXPECT_EQ(stayed, buttons.empty()) << key;
    }
}

// From the desktop's own keyboard, while a text field of the window below has had the focus.
TEST(MessageBoxOnDisplay, TakesEnterFromTheKeyboard) {
    TControl owner;
    auto* field = new QLineEdit(&owner);
    ShowWindow(owner);
    field->setFocus();
    const auto user = WhenShown<TVMessageBox>([](TVMessageBox& box) {
        if (WaitUntil([&] { return box.isActiveWindow(); })) XDoTool("key Return");
        // A box that the key did not reach must not keep the test waiting.
        if (!WaitUntil([&] { return !box.isVisible(); })) box.close();
    });
    EXPECT_EQ(TVMessageBox::Execute("Replace it?", TMessageType::Confirmation, {No, Yes}), No);
}

TEST(MessageBox, OpensOverItsOwnerAtAFixedSizeWithTheFirstButtonRightmost) {
    TControl owner;
    owner.setGeometry(100, 100, 500, 400);
    ShowWindow(owner);
    const auto user = WhenShown<TVMessageBox>([&](TVMessageBox& box) {
        EXPECT_EQ(box.size(), QSize(388, 233));
        EXPECT_LE((box.geometry().center() - owner.geometry().center()).manhattanLength(), 2);
        EXPECT_EQ(Find(box, "btYes").geometry(), QRect(283, 0, 85, 32));
        EXPECT_EQ(Find(box, "btNo").geometry(), QRect(197, 0, 85, 32));
        box.close();
    });
    EXPECT_EQ(TVMessageBox::Execute(QString("word ").repeated(900), TMessageType::Warning, {Yes, No}), None);
}

// A path has no spaces to break at; it must wrap rather than hide its end behind a sideways scroll bar.
TEST(MessageBox, WrapsALongPathWithinItsWidth) {
    const QString path = "/home/someone/Documents/Wrenfold/My Movies/" + QString("a_long_name_").repeated(12) + ".qpx";
    const auto user = WhenShown<TVMessageBox>([&](TVMessageBox& box) {
        auto& text = *box.findChild<QPlainTextEdit*>("lbText");
        EXPECT_TRUE(WaitUntil([&] { return text.document()->lineCount() > 0; }));
        for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                EXPECT_LE(block.layout()->lineAt(i).naturalTextWidth(), text.viewport()->width()) << i;
        EXPECT_EQ(text.verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(text.horizontalScrollBar()->isVisible());
        box.close();
    });
    TVMessageBox::Execute("Cannot open file \"" + path + "\".", TMessageType::Error, {TModalResult::Ok});
}

TEST(ProgressBox, StaysWhileTheWorkRunsAndPassesItsFailureOnOnceClosed) {
    bool stayed = false;
    const auto work = [&] {
        auto* box = FindWindow<TVProgressBox>();
        ASSERT_TRUE(box);
        PressKey(*box, Qt::Key_Escape);
        stayed = !box->close() && box->isVisible();
        throw EError("The disk is full.");
    };
    EXPECT_THAT([&] { TVProgressBox::Execute("Packing...", work); },
                testing::ThrowsMessage<EError>("The disk is full."));
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

}  // namespace
