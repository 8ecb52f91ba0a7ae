// The in-place text editor on a real view of the test display, with the keyboard and the input method of the desktop.
#include <QApplication>

#include "controls/base/UControl.h"
#include "foundation/text/UVTextFormat.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "foundation/text/editor/UVTextSurface.h"
#include "platform/text/UTextLayout.h"
#include "support/UTestDisplay.h"
#include "support/UTestProcess.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestWindow.h"

namespace {

/// A zoomed view that hands the application's events to the editor, as the editor's main window does.
class TEditView : public TControl, public TVTextSurface {
public:
    explicit TEditView(QWidget* parent) : TControl(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        qApp->installEventFilter(this);
    }

    TReceiver ClassifyReceiver(const QObject& receiver) const override {
        return &receiver == this ? TReceiver::Surface : TReceiver::Other;
    }
    TMatrix SurfaceMatrix() const override { return TMatrix::Scale(1.5, 1.5) * TMatrix::Translation(300, 200); }
    TPointF ScreenToClient(QPointF screenPoint) const override { return TPointF::From(mapFromGlobal(screenPoint)); }
    bool Focused() const override { return hasFocus(); }
    void TakeFocus() override { setFocus(); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        return VTextEditor().Active() && VTextEditor().ProcessMessage(*receiver, *event);
    }
};

constexpr TRectF kTextRect{-100, -50, 100, 50};

class TextEditorOnDisplay : public TWindowTest {
protected:
    TextEditorOnDisplay() {
        // A layout with dead keys, which the desktop's input method composes.
        RunTool("setxkbmap", {"-layout", "us", "-variant", "intl"});
        View.resize(window.size());
        View.show();
        Format.SetText("caf");
        TVTextEditor& editor = VTextEditor();
        editor.Surface = &View;
        // The editor only ever compares the item.
        editor.Media = reinterpret_cast<TVMedia*>(&Format);
        editor.Initialize(Format);
        editor.GetterMatrix = [] { return TMatrix::Rotation(20); };
        editor.GetterBoxRect = [] { return kTextRect; };
        editor.GetterTextRect = [] { return kTextRect; };
        editor.Start();
        View.setFocus();
        EXPECT_TRUE(WaitUntil([&] { return View.hasFocus(); }));
        XDoTool("key ctrl+End");
        EXPECT_TRUE(WaitUntil([] { return VTextEditor().Caret().Absolute() == 3; }));
    }

    /// Each waits for the one before: what the input method composes overtakes keys that are still queued.
    static void Keys(const QString& keys, const QString& then) {
        XDoTool("key " + keys);
        EXPECT_TRUE(WaitUntil([&] { return VTextEditor().Text() == then; })) << VTextEditor().Text().toStdString();
    }

    ~TextEditorOnDisplay() override {
        VTextEditor().Unbind();
        RunTool("setxkbmap", {"-layout", "us"});
    }

    /// In the view, just right of the left edge of the text's first line.
    QPoint StartOfText() const {
        const TTextLine line = VTextEditor().TextLayout().Lines().front();
        const TPointF inItem = kTextRect.TopLeft() + TPointF{1, line.Top + line.Height / 2};
        return (VTextEditor().Matrix() * View.SurfaceMatrix()).Map(inItem).ToQt().toPoint();
    }

    TVTextFormat Format;
    TEditView& View = Add<TEditView>({});
};

TEST_F(TextEditorOnDisplay, ComposesDeadKeysAndTakesClicksOnTheTurnedText) {
    Keys("dead_acute e", "café");
    Keys("space", "café ");
    Keys("dead_circumflex o", "café ô");
    Keys("Return x", "café ô\r\nx");
    Keys("ctrl+z", "café ô\r\n");

    // The item is turned and the view zoomed.
    const QPoint click = View.mapToGlobal(StartOfText());
    XDoTool(QString("mousemove %1 %2 click 1").arg(click.x()).arg(click.y()));
    ASSERT_TRUE(VTextEditor().Active());
    Keys("y", "ycafé ô\r\n");
}

}  // namespace
