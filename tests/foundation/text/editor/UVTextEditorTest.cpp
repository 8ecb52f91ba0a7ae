#include "foundation/text/editor/UVTextEditor.h"

#include <QClipboard>

#include "foundation/text/UVTextFormat.h"
#include "platform/base/UNumbers.h"
#include "platform/drawing/UDeviceContext.h"
#include "support/UTestSupport.h"
#include "support/UTestTextSurface.h"

namespace {

constexpr auto kControl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr TRectF kBox{-100, -50, 100, 50};
constexpr TRectF kTextRect{-90, -40, 90, 40};

/// Edits a text in a turned and scaled item of a zoomed view, with the caret at the end.
class TextEditor : public testing::Test, protected TTestTextSurface {
protected:
    ~TextEditor() override { Editor.Unbind(); }

    void Edit(const QString& text) {
        Format.SetText(text);
        Zoom = TMatrix::Scale(0.75, 0.75) * TMatrix::Translation(300, 200);
        Editor.Surface = this;
        // The editor only ever compares the item.
        Editor.Media = reinterpret_cast<TVMedia*>(&Format);
        Editor.Initialize(Format);
        Editor.GetterMatrix = [] { return TMatrix::Scale(2, 2) * TMatrix::Rotation(30); };
        Editor.GetterBoxRect = [] { return kBox; };
        Editor.GetterTextRect = [] { return kTextRect; };
        Editor.SetterTextSize = [this](float width, float height) { NeededSize = {width, height}; };
        Editor.Start();
        Press(Qt::Key_End, kControl);
    }

    /// In the item, a little to the right of the left edge of that character.
    TPointF At(int position) const {
        const TTextCluster cluster = Editor.TextLayout().ClusterAt(position);
        return kTextRect.TopLeft() + TPointF{cluster.Left + 1, Editor.TextLayout().Lines()[cluster.Line].Top + 2};
    }

    bool Mouse(QEvent::Type type, TPointF inItem, Qt::MouseButtons held = Qt::LeftButton, QObject* receiver = nullptr) {
        const QPointF screen = ((Editor.Matrix() * Zoom).Map(inItem) + kOrigin).ToQt();
        QMouseEvent event(type, {}, screen, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        return Editor.ProcessMessage(receiver ? *receiver : View, event);
    }

    void Compose(const QString& preedit, const QString& commit, int replaceFrom = 0, int replaceLength = 0) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit, replaceFrom, replaceLength);
        EXPECT_TRUE(Editor.ProcessMessage(View, event));
    }

    QString Selected() const {
        const TTextRange range = Editor.Caret().SelectionRange();
        return Editor.Text().mid(range.Start, range.Length);
    }

    TVTextEditor& Editor = VTextEditor();
    TVTextFormat Format;
    TSizeF NeededSize;
    std::vector<TVMessage> Messages;
    TVSubscription Subscription{[this](const TVSender&, TVMessage message) { Messages.push_back(message); }};
};

TEST_F(TextEditor, TypesAndDeletesWholeCharacters) {
    Edit("a");
    for (const char* key : {"😀", "\n", "b", "\t", "\x7F"}) Type(key);
    Press(Qt::Key_1, kControl, "1");
    Press(Qt::Key_Delete);
    EXPECT_EQ(Editor.Text(), "a😀\r\nb");
    EXPECT_EQ(NeededSize, Editor.TextLayout().Extent());
    EXPECT_EQ(Editor.TextLayout().MaxSize, kTextRect.Size());

    for (const char* left : {"a😀\r\n", "a😀", "a", "", ""}) {
        Press(Qt::Key_Backspace);
        EXPECT_EQ(Editor.Text(), left);
    }
    for (const char* restored : {"", "a", "a😀", "a😀\r\n"}) {
        Press(Qt::Key_Z, kControl);
        EXPECT_EQ(Editor.Text(), restored);
    }
    Press(Qt::Key_Home, kControl);
    for (const char* left : {"😀\r\n", "\r\n", ""}) {
        Press(Qt::Key_Delete);
        EXPECT_EQ(Editor.Text(), left);
    }
    EXPECT_EQ(Format.Text(), "a");
}

TEST_F(TextEditor, UndoTakesBackCaretMovesAndFormatsButEachStateOnce) {
    Edit("abc");
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left, kShift);
    Press(Qt::Key_U, kControl);
    EXPECT_TRUE(Editor.CaretFormatUnderline());

    Press(Qt::Key_Z, kControl);
    EXPECT_FALSE(Editor.CaretFormatUnderline());
    EXPECT_EQ(Selected(), "c");
    Press(Qt::Key_Z, kControl);
    EXPECT_EQ(Editor.Caret(), (TVTextCaret{3, 0, 3}));
    Press(Qt::Key_Z, kControl);
    EXPECT_EQ(Editor.Caret().Absolute(), 0);
}

TEST_F(TextEditor, FormatsTheSelectionOrElseTheWholeText) {
    Edit("one two");
    Editor.SetCaretFormatSize(14);
    Editor.SetCaretFormatColor(kRed);
    Press(Qt::Key_Left, kControl | kShift);
    Press(Qt::Key_B, kControl);
    const auto runs = Editor.TextLayout().FormatRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], (TFormatRun{{4, 3}, {.Weight = kBoldWeight, .Size = 19, .Color = ToColorF(kRed)}}));
    Press(Qt::Key_B, kControl);
    EXPECT_EQ(Editor.TextLayout().FormatRuns().size(), 1u);

    Press(Qt::Key_A, kControl);
    Type("x");
    EXPECT_EQ(Editor.Text(), "x");
    EXPECT_EQ(std::pair(Editor.CaretFormatSize(), Editor.CaretFormatColor()), std::pair(14.f, kRed));
}

TEST_F(TextEditor, CutsAndPastesPlainText) {
    Edit("ab");
    QGuiApplication::clipboard()->setText("1\n2\r\n3");
    Press(Qt::Key_V, kControl);
    EXPECT_EQ(Selected(), "1\r\n2\r\n3");
    Press(Qt::Key_X, kControl);
    EXPECT_EQ(Editor.Text(), "ab");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\n2\n3");

    Press(Qt::Key_Left, kShift);
    Press(Qt::Key_Insert, kControl);
    Press(Qt::Key_Home);
    Press(Qt::Key_Insert, kShift);
    EXPECT_EQ(Editor.Text(), "bab");

    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_V, kControl);
    EXPECT_EQ(Selected(), "b");
}

TEST_F(TextEditor, SelectsWithTheMouseUnderZoomAndRotation) {
    Edit("one two three\r\nfour");
    HasFocus = false;
    EXPECT_TRUE(Mouse(QEvent::MouseButtonPress, At(8)));
    EXPECT_TRUE(HasFocus);
    EXPECT_TRUE(Mouse(QEvent::MouseMove, At(17)));
    EXPECT_EQ(Selected(), "three\r\nfo");
    // The button was released over another program.
    EXPECT_FALSE(Mouse(QEvent::MouseMove, At(2), Qt::NoButton));
    EXPECT_EQ(Selected(), "three\r\nfo");

    Mouse(QEvent::MouseButtonPress, At(5));
    Mouse(QEvent::MouseButtonRelease, At(5), Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, At(5));
    EXPECT_TRUE(Mouse(QEvent::MouseButtonRelease, At(5), Qt::NoButton));
    EXPECT_EQ(Selected(), "two ");
}

TEST_F(TextEditor, EndsByAClickElsewhereByEscapeOrWithItsItem) {
    QObject other;
    const struct {
        std::function<void()> act;
        TVMessage end;
    } cases[] = {
        {[&] {
             EXPECT_FALSE(Mouse(QEvent::MouseButtonPress, {101, 0}));
         },
         messageEditorClose},
        {[&] { EXPECT_FALSE(Mouse(QEvent::MouseButtonPress, {}, Qt::LeftButton, &other)); }, messageEditorClose},
        {[&] { Press(Qt::Key_Escape); }, messageEditorCancel},
        {[&] { Broadcast(Editor.Media, messageMediaDestroy); }, messageEditorCancel},
    };
    for (const auto& [act, end] : cases) {
        Messages.clear();
        Edit("text");
        TVMessage heard = messageNone;
        Editor.OnClose = [&] { heard = messageEditorClose; };
        Editor.OnCancel = [&] { heard = messageEditorCancel; };
        EXPECT_FALSE(Mouse(QEvent::MouseButtonPress, {101, 0}, Qt::LeftButton, &Popup));
        QKeyEvent forAnother(QEvent::KeyPress, Qt::Key_Escape, {});
        EXPECT_FALSE(Editor.ProcessMessage(Popup, forAnother));
        ASSERT_TRUE(Editor.Active());

        act();
        EXPECT_FALSE(Editor.Active());
        EXPECT_EQ(heard, end);
        EXPECT_THAT(Messages, testing::IsSupersetOf({messageEditorStart, messageSetPropertyPage, end}));
    }
}

TEST_F(TextEditor, TakesWhatAnInputMethodComposes) {
    Edit("cafe");
    const float width = NeededSize.Width;
    Compose("ni", "");
    EXPECT_EQ(Editor.Text(), "cafe");
    EXPECT_GT(NeededSize.Width, width);
    Compose("", "é", -1, 1);
    Compose("", "你好");
    EXPECT_EQ(Editor.Text(), "café你好");

    QInputMethodQueryEvent query(Qt::ImQueryAll);
    ASSERT_TRUE(Editor.ProcessMessage(View, query));
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    EXPECT_EQ(query.value(Qt::ImCursorPosition), 6);
    EXPECT_TRUE(query.value(Qt::ImCursorRectangle).toRectF().contains((Editor.Matrix() * Zoom).Map(At(6)).ToQt()));

    Press(Qt::Key_Z, kControl);
    EXPECT_EQ(Editor.Text(), "café");
    // A replacement that would take half of a character takes all of it.
    Type("😀");
    Compose("", "!", -1, 1);
    EXPECT_EQ(Editor.Text(), "café!");
}

TEST_F(TextEditor, PaintsTheSelectionAndACaretThatBlinksOnlyInFocus) {
    Format.SetColor(kWhite);
    Format.TextRenderer.Background = true;
    Edit("ab    cd");
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Left, kShift);
    const auto colorAt = [&](TPointF inItem) {
        TDeviceContext context({200, 100});
        context.BeginDraw();
        context.SetTransform(TMatrix::Translation(100, 50));
        Editor.PaintTo(context);
        context.EndDraw();
        return ColorAt(context.Target(), Floor(inItem.X + 100), Floor(inItem.Y + 50));
    };
    const TPointF caret = Editor.GetCaretRect().CenterPoint();
    EXPECT_EQ(colorAt(At(5)), kHighlightColor);
    Format.TextRenderer.BackgroundColor = kGreen;
    EXPECT_EQ(colorAt(At(2)), kGreen);

    ASSERT_TRUE(WaitUntil([&] { return colorAt(caret) != kWhite; }));
    HasFocus = false;
    EXPECT_EQ(colorAt(caret), kWhite);
}

}  // namespace
