#include <QShortcut>

#include "controls/values/UVAngle.h"
#include "controls/values/UVInplaceEdit.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "support/widgets/UTestWindow.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TVInplaceEdit* OpenEdit() {
    return dynamic_cast<TVInplaceEdit*>(QApplication::focusWidget());
}

void Enter(QWidget& window, const QString& text) {
    TypeText(window, text);
    PressKey(window, Qt::Key_Return);
}

class InplaceEdit : public TWindowTest {
protected:
    void Open(const TInplaceEditOptions& options = {.Value = "old"}) {
        TVInplaceEdit::Execute(*owner, window, {200, 200, 100, 20}, options, RecordInto(texts));
        edit = OpenEdit();
        ASSERT_TRUE(edit);
    }

    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QPointer<TVInplaceEdit> edit;
    std::vector<QString> texts;
};

TEST_F(InplaceEdit, HandsBackWhatWasTypedAndReturnsTheFocus) {
    auto& view = Add<TControl>();
    view.setFocus();
    Open({.Value = "5", .NumbersOnly = true});
    Enter(window, "-1a2.5");
    Open({.Value = "old", .AutoSelect = false});
    Enter(window, " new ");
    EXPECT_THAT(texts, ElementsAre("-125", "old new "));
    EXPECT_FALSE(edit);
    EXPECT_TRUE(view.hasFocus());
}

TEST_F(InplaceEdit, CommitsOnceWhenTheFocusLeaves) {
    Open();
    Click(*edit);
    Add<QLineEdit>().setFocus();
    Open({.Value = "again"});
    QWidget other;
    ShowWindow(other);
    ASSERT_TRUE(WaitUntil([&] { return !edit; }));
    EXPECT_THAT(texts, ElementsAre("old", "again"));
}

TEST_F(InplaceEdit, IsDiscardedWithoutACall) {
    auto& elsewhere = Add<QLineEdit>();
    new QShortcut(Qt::Key_Escape, &window, [] { ADD_FAILURE() << "The window took the key."; });
    const std::function<void()> endings[] = {[&] { PressKey(window, Qt::Key_Escape); }, [&] { Click(elsewhere); },
                                             [&] { owner.reset(); }};
    for (const auto& end : endings) {
        Open();
        end();
        FlushEvents();
        EXPECT_FALSE(edit);
    }

    auto dying = std::make_unique<TControl>();
    ShowWindow(*dying);
    TVInplaceEdit::Execute(*dying, *dying, {0, 0, 50, 20}, {}, RecordInto(texts));
    dying.reset();
    FlushEvents();
    EXPECT_THAT(texts, IsEmpty());
}

using Label = TWindowTest;

TEST_F(Label, ClampsNumbersAndDropsWhatIsNone) {
    auto& label = Add<TVLabel>();
    label.SetEditable(true);
    label.SetUnitType("px");
    label.NumbersOnly = true;
    const struct {
        int Max;
        const char *Typed, *Shown;
        int Edits;
    } cases[] = {{100, "250", "100", 1}, {0, "250", "250", 1}, {100, "007", "7", 1}, {100, "1-2", "5", 0}};
    for (const auto& [max, typed, shown, expectedEdits] : cases) {
        int edits = 0;
        label.OnEdit = CountInto(edits);
        label.SetCaption("5");
        label.Max = max;
        Click(label);
        ASSERT_TRUE(OpenEdit());
        EXPECT_EQ(OpenEdit()->text(), "5");
        Enter(window, typed);
        EXPECT_EQ(label.Caption(), shown);
        EXPECT_EQ(edits, expectedEdits) << typed;
    }
}

TEST_F(Label, KeepsItsRightEdgeAndOpensItsEditorTowardsTheLeft) {
    auto& label = Add<TVLabel>({200, 20});
    const int right = label.geometry().right();
    int clicks = 0;
    label.OnClick = CountInto(clicks);
    label.SetAlignment(Qt::AlignRight);
    label.SetCaption("1");
    EXPECT_EQ(label.geometry().right(), right);

    Click(label);
    EXPECT_FALSE(OpenEdit());
    label.SetEditable(true);
    Click(label);
    ASSERT_TRUE(OpenEdit());
    EXPECT_EQ(OpenEdit()->geometry(), QRect(right + 6 - 40, 17, 40, label.height() + 2));
    EXPECT_EQ(clicks, 2);
}

class TrackBar : public TWindowTest {
protected:
    TrackBar() {
        bar.resize(112, bar.height());
        bar.OnChange = CountInto(changes);
    }
    QPoint OnTrack(int x) const { return {x, bar.TrackRect().center().y()}; }

    TVTrackBar& bar = Add<TVTrackBar>();
    int changes = 0;
};

TEST_F(TrackBar, FollowsADragAndSnaps) {
    bar.SnapValues = {103, 50};
    Press(bar, OnTrack(70));
    const std::pair<int, int> cases[] = {{70, 64}, {61, 50}, {62, 56}, {51, 50}, {-15, 0}, {105, 99}, {400, 100}};
    for (const auto& [x, position] : cases) {
        Hover(bar, OnTrack(x));
        EXPECT_EQ(bar.Position(), position) << x;
    }
    Release(bar, OnTrack(400));
    Hover(bar, OnTrack(30));
    EXPECT_EQ(changes, std::ssize(cases));
}

TEST_F(TrackBar, RunsUpwardsWhenVertical) {
    bar.SetOrientation(TVTrackBar::tbVertical);
    bar.resize(bar.width(), 112);
    Click(bar, QPoint(12, 26));
    EXPECT_EQ(bar.Position(), 80);
}

TEST_F(TrackBar, ChangesItsRangeSilentlyAndIgnoresDragsWhenThatIsEmpty) {
    for (const int min : {100, 101}) {
        bar.SetMin(min);
        Drag(bar, OnTrack(20), OnTrack(90));
        EXPECT_EQ(bar.Position(), min);
        EXPECT_EQ(ColorAt(bar, {6, bar.Font().LineHeight() + 10}), kWhite);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(TrackBar, TakesATypedValueAfterAnnouncingThePress) {
    bool wasPressed = false;
    bar.OnMouseDown = [&](const QMouseEvent&) { wasPressed = !OpenEdit(); };
    bar.SetUnitType("%");
    Click(bar, bar.ValueRect().center());
    Enter(window, "250");
    EXPECT_TRUE(wasPressed);
    EXPECT_EQ(bar.ValueText(), "100%");
    Click(bar, bar.ValueRect().center());
    Enter(window, "-");
    EXPECT_EQ(changes, 1);
}

using Angle = TWindowTest;

TEST_F(Angle, FollowsADragAndSnaps) {
    auto& dial = Add<TVAngle>({280, 180});
    const auto towards = [](float degrees) { return PointAtAngle({20, 20}, 170, degrees).ToQt().toPoint(); };
    Click(dial, QPoint(20, 30), Qt::RightButton);
    EXPECT_EQ(dial.Value(), 0);
    Press(dial, QPoint(20, 5));
    EXPECT_EQ(dial.Value(), 270);
    const std::pair<int, int> cases[] = {{100, 90}, {112, 112}, {355, 0}, {191, 191}};
    for (const auto& [degrees, value] : cases) {
        Hover(dial, towards(degrees));
        EXPECT_EQ(dial.Value(), value) << degrees;
    }
    Release(dial, towards(191));
    Hover(dial, QPoint(30, 30));
    EXPECT_EQ(dial.Value(), 191);
}

TEST_F(Angle, ComparesBeforeItClamps) {
    auto& dial = Add<TVAngle>();
    std::vector<int> values;
    dial.OnChange = [&] { values.push_back(dial.Value()); };
    for (const int value : {0, -5, 400, 400, 360}) dial.SetValue(value);
    EXPECT_THAT(values, ElementsAre(0, 360, 360));
}

}  // namespace
