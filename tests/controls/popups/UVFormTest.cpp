#include "controls/popups/UVForm.h"

#include <QScreen>
#include <QWindow>

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/colors/UVColorButton.h"
#include "controls/colors/UVColorPicker.h"
#include "controls/colors/UVColorPopup.h"
#include "controls/combo/UVComboBox.h"
#include "controls/combo/UVComboBoxDropDownForm.h"
#include "support/UTestDisplay.h"
#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

TEST(FormPlacement, TakesTheFirstCandidateThatFits) {
    const QRect area(0, 0, 1000, 800);
    const QSize content(100, 50);
    const struct {
        QPoint anchor;
        TVFormPlacement wanted, got;
        QRect bounds;
    } cases[] = {
        {{500, 400}, {placeBelow, positionMiddle}, {placeBelow, positionMiddle}, {458, 420, 104, 61}},
        {{500, 770}, {placeBelow, positionMiddle}, {placeAbove, positionMiddle}, {458, 709, 104, 61}},
        {{0, 400}, {placeBelow, positionMiddle}, {placeBelow, positionLeft}, {10, 420, 104, 61}},
        {{930, 400}, {placeBelow, positionLeft}, {placeBelow, positionRight}, {836, 420, 104, 61}},
        {{500, 400}, {placeRight, positionLeft}, {placeRight, positionLeft}, {520, 356, 111, 54}},
        {{950, 400}, {placeRight, positionLeft}, {placeLeft, positionLeft}, {839, 410, 111, 54}},
        {{500, 0}, {placeLeft, positionRight}, {placeLeft, positionLeft}, {389, 10, 111, 54}},
    };
    for (const auto& [corner, wanted, got, bounds] : cases) {
        const QRect anchor(corner, QSize(20, 20));
        EXPECT_EQ(wanted.FirstThatFits(anchor, content, area), got) << corner.x() << ", " << corner.y();
        EXPECT_EQ(got.GetPlaceRect(anchor, content), bounds) << corner.x() << ", " << corner.y();
    }
    EXPECT_FALSE(TVFormPlacement().FirstThatFits({500, 400, 20, 20}, {100, 500}, area));
}

TEST(FormPlacement, ACentredFormOfAnOddLengthKeepsItsLastPixel) {
    const QRect anchor(500, 400, 21, 21);
    const QSize content(101, 51);
    const struct {
        TVFormPlacement placement;
        QRect bounds;
    } cases[] = {
        {{placeBelow, positionMiddle}, {458, 421, 105, 62}},
        {{placeAbove, positionMiddle}, {458, 338, 105, 62}},
        {{placeLeft, positionMiddle}, {388, 383, 112, 55}},
        {{placeRight, positionMiddle}, {521, 383, 112, 55}},
    };
    for (const auto& [placement, bounds] : cases) {
        EXPECT_EQ(placement.GetPlaceRect(anchor, content), bounds) << placement.Place;
    }
}

TEST(FormPlacement, EveryArrowPointsAtTheMiddleOfTheAnchorsSide) {
    const QRect anchor(500, 400, 20, 20);
    const QPoint targets[] = {{510, 400}, {520, 410}, {510, 420}, {500, 410}};
    for (const TVFormPlace place : {placeAbove, placeRight, placeBelow, placeLeft}) {
        for (const TVFormPosition position : {positionMiddle, positionLeft, positionRight}) {
            const TVFormPlacement placement{place, position};
            const QRect bounds = placement.GetPlaceRect(anchor, {100, 50});
            const auto distance = [&](QPoint point) {
                return (bounds.topLeft() + point - targets[place]).manhattanLength();
            };
            EXPECT_LE(distance(std::ranges::min(placement.GetShapePoints(bounds.size()), {}, distance)), 4)
                << place << position;
        }
    }
}

class Form : public testing::Test {
protected:
    Form() {
        window.setGeometry(200, 200, 300, 200);
        opener->OnDropDown = [this](TVForm& opened) { Fill(opened); };
        opener->OnClose = [this](QWidget& frame) { closedFrames << frame.objectName(); };
        ShowWindow(window);
    }

    void Fill(TVForm& opened) {
        ++openings;
        form = &opened;
        auto* frame = new TControl(form, "frame");
        button = new TVButton(frame);
        combo = new TVComboBox(frame);
        combo->move(40, 0);
        combo->SetItems({"One", "Two"});
        colors = new TVColorButton(frame);
        colors->move(0, 40);
        form->resize(160, 100);
    }

    TControl window;
    TVFormButton* opener = new TVFormButton(&window);
    QPointer<TVForm> form;
    TVButton* button = nullptr;
    TVComboBox* combo = nullptr;
    TVColorButton* colors = nullptr;
    int openings = 0;
    QStringList closedFrames;
};

TEST_F(Form, ClosesOnceWhicheverWayAndReleasesItsButton) {
    const std::function<void()> ways[] = {[&] { PressKey(window, Qt::Key_Escape); }, [&] { Click(*opener); },
                                          [&] { Click(*form, QPoint(1, 1)); },
                                          [&] {
                                              form->ForceClose();
                                              form->close();
                                              form->ForceClose();
                                          }};
    Click(*opener, {}, Qt::RightButton);
    for (int turn = 1; const auto& close : ways) {
        Click(*opener);
        EXPECT_TRUE(opener->IsDown());
        EXPECT_EQ(Find(*form, "frame").geometry(), form->rect() - QMargins(4, 11, 4, 4));
        Click(*button);
        ASSERT_TRUE(form && form->isVisible());

        close();
        FlushEvents();
        EXPECT_FALSE(form);
        EXPECT_FALSE(opener->IsDown());
        EXPECT_EQ(openings, turn);
        EXPECT_EQ(closedFrames, QStringList(turn++, "frame"));
    }
}

TEST_F(Form, DiesWithItsOpenerAndTakesInnerPopupsAlongWithoutCallingBack) {
    Click(*opener);
    Click(*combo);
    const QPointer list = FindWindow<TVComboBoxDropDownForm>();
    delete opener;
    EXPECT_FALSE(QApplication::activePopupWidget());
    FlushEvents();
    EXPECT_FALSE(form || list);
    EXPECT_THAT(closedFrames, testing::IsEmpty());
}

TEST_F(Form, EndsNoPreviewInAnOwnerThatHasDied) {
    Click(*opener);
    Click(*combo);
    Hover(*FindWindow<TVComboBoxDropDownForm>());
    combo->OnSkim = [](int) { ADD_FAILURE() << "The preview was ended."; };
    delete opener;
    FlushEvents();
}

TEST_F(Form, StaysOpenUnderAnInnerFormAndTakesTheKeysBackWhenThatCloses) {
    Click(*opener);
    auto* innerOpener = new TVFormButton(&Find(*form, "frame"));
    innerOpener->move(0, 70);
    innerOpener->show();
    QPointer<TVForm> inner;
    innerOpener->OnDropDown = [&](TVForm& opened) {
        inner = &opened;
        new TVButton(&opened);
        opened.resize(50, 50);
    };
    Click(*innerOpener);
    ASSERT_TRUE(inner);
    Click(*inner, inner->rect().center());
    EXPECT_TRUE(inner && form && QApplication::activePopupWidget() == inner);

    PressKey(*inner, Qt::Key_Escape);
    EXPECT_FALSE(innerOpener->IsDown());
    EXPECT_EQ(QApplication::activePopupWidget(), form);

    // A press on the outer form closes only the inner one.
    Click(*innerOpener);
    Click(*form, QPoint(form->width() - 10, form->height() - 10));
    FlushEvents();
    EXPECT_FALSE(inner);
    EXPECT_EQ(QApplication::activePopupWidget(), form);
    PressKey(window, Qt::Key_Escape);
    FlushEvents();
    EXPECT_FALSE(form);
    EXPECT_FALSE(opener->IsDown());
}

TEST_F(Form, OutlivesAHandlerThatRunsADialog) {
    const TMessageAnswerer user({TModalResult::Ok});
    bool survived = false;
    Click(*opener);
    button->OnClick = [&] {
        TVMessageBox::Execute("Hello", TMessageType::Information);
        survived = form && form->IsClosed();
    };
    Click(*button);
    EXPECT_TRUE(survived);
    EXPECT_TRUE(WaitUntil([&] { return !form; }));
}

TEST_F(Form, StaysOnTheScreenWhenItFitsOnNeitherSide) {
    const QRect area = window.screen()->availableGeometry();
    const auto fill = [&](TVForm& opened) { opened.resize(100, area.height() - 50); };
    const TVForm* tall = TVForm::Execute(window, {area.center(), QSize(9, 9)}, kWhite, placeBelow, positionLeft, fill);
    EXPECT_TRUE(area.contains(tall->geometry()));
}

/// Driven by the X server's own pointer, so that grabs and replayed presses are the real ones.
class FormOnDisplay : public Form {
protected:
    static void Point(const QWidget& widget, QPoint point, const QString& then = {}) {
        const QPoint pixel = widget.mapToGlobal(point) * widget.devicePixelRatio();
        XDoTool(QString("mousemove %1 %2 %3").arg(pixel.x()).arg(pixel.y()).arg(then));
    }
    /// Outside a pop-up's grab the click waits until the widget knows the pointer is over it: a window that the
    /// window manager has just moved may not yet be where Qt was told it is.
    static void ReallyClick(const QWidget& widget) {
        if (QApplication::activePopupWidget()) return Point(widget, widget.rect().center(), "click 1");
        Point(widget, widget.rect().center());
        if (!WaitUntil([&] { return widget.underMouse(); })) throw EError("The pointer did not reach the widget.");
        XDoTool("click 1");
    }

    template <class T>
    static T& Await() {
        if (!WaitUntil([] { return FindWindow<T>() && FindWindow<T>()->windowHandle()->isExposed(); })) {
            throw EError("The pop-up did not open.");
        }
        return *FindWindow<T>();
    }

    void PickAColorFromTheScreen() {
        constexpr TColor kBefore = 0x123456;
        constexpr TColor kWhilePicking = 0x654321;
        window.SetColor(kBefore);
        ReallyClick(*opener);
        Await<TVForm>();
        colors->OnStartPicking = [&] { window.SetColor(kWhilePicking); };
        colors->OnEndPicking = [&] { window.SetColor(kBefore); };
        ReallyClick(*colors);
        const QPointer popup = &Await<TVColorPopup>();

        const auto pick = [&](const std::function<void()>& input) {
            bool wasShown = false;
            const auto user = WhenShown<TVColorPicker>([&](auto&) {
                input();
                wasShown = true;
            });
            ReallyClick(Find(*popup, "btnPickColor"));
            ASSERT_TRUE(WaitUntil([&] { return wasShown; }));
        };
        pick([] { XDoTool("key Escape"); });
        EXPECT_TRUE(popup && popup->isVisible());
        EXPECT_EQ(colors->SelectedColor(), kBlack);

        pick([&] { Point(window, {290, 10}, "click 1"); });
        EXPECT_EQ(colors->SelectedColor(), kWhilePicking);
        EXPECT_EQ(window.Color(), kBefore);
        EXPECT_EQ(QApplication::activePopupWidget(), form);
    }

    void OpenAboveNearTheBottomNestAndCloseOnTheOpener() {
        const int bottom = window.screen()->geometry().bottom();
        window.move(200, bottom - 100);
        ASSERT_TRUE(WaitUntil([&] { return window.geometry().top() > window.y() && window.y() > bottom - 180; }));
        ReallyClick(*opener);
        EXPECT_EQ(Await<TVForm>().Placement().Place, placeAbove);
        EXPECT_EQ(form->geometry().bottom() + 1, ScreenRect(*opener).top());

        ReallyClick(*combo);
        auto& list = Await<TVComboBoxDropDownForm>();
        Point(list, list.RowRect(1).center(), "click 1");
        ASSERT_TRUE(WaitUntil([&] { return combo->ItemIndex() == 1; }));
        EXPECT_EQ(QApplication::activePopupWidget(), form);

        ReallyClick(*opener);
        ASSERT_TRUE(WaitUntil([&] { return !form; }));
        // Once a later click has arrived, so has anything that the closing one set off.
        bool isThrough = false;
        window.OnMouseDown = [&](const QMouseEvent&) { isThrough = true; };
        Point(window, {200, 10}, "click 1");
        ASSERT_TRUE(WaitUntil([&] { return isThrough; }));
        EXPECT_EQ(openings, 1);
    }

    void LeaveEveryOpenerForItsPopup() {
        TVComboBox box(&window);
        box.SetItems({"One", "Two"});
        box.SetItemIndex(0);
        box.move(100, 0);
        TVColorButton colorButton(&window);
        colorButton.move(200, 0);
        box.show();
        colorButton.show();
        const struct {
            const char* name;
            TDropDownControl* control;
        } controls[] = {{"form button", opener}, {"combo box", &box}, {"colour button", &colorButton}};
        for (const auto& [name, control] : controls) {
            SCOPED_TRACE(name);
            ReallyClick(*control);
            ASSERT_TRUE(WaitUntil([&] { return control->IsDown() && QApplication::activePopupWidget(); }));
            // The pointer moves off the control and clicks: on a row of the list, and outside any other pop-up.
            if (auto* list = dynamic_cast<TVComboBoxDropDownForm*>(QApplication::activePopupWidget())) {
                Point(*list, list->RowRect(1).center(), "click 1");
            } else {
                Point(window, {290, 190}, "click 1");
            }
            ASSERT_TRUE(WaitUntil([&] { return !control->IsDown() && !QApplication::activePopupWidget(); }));
            EXPECT_FALSE(control->IsHovered());
        }
        // The chosen text is drawn in the box's own colour, not in the pale one of the pointer over it.
        EXPECT_EQ(box.Selected(), "Two");
        const QImage look = box.grab().toImage();
        int inked = 0;
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) inked += qGray(look.pixel(x, y)) < 96;
        }
        EXPECT_GT(inked, 10);
    }
};

TEST_F(FormOnDisplay, OpensAboveNearTheBottomNestsAndIsNotReopenedByTheClosingClick) {
    OpenAboveNearTheBottomNestAndCloseOnTheOpener();
}

TEST_F(FormOnDisplay, NoOpenerIsReopenedByTheClickThatClosesItsPopup) {
    TVComboBox box(&window);
    box.SetItems({"One", "Two"});
    box.move(100, 0);
    TVColorButton colorButton(&window);
    colorButton.move(200, 0);
    box.show();
    colorButton.show();
    bool isThrough = false;
    window.OnMouseDown = [&](const QMouseEvent&) { isThrough = true; };
    for (int turn = 0;
         TDropDownControl * control : std::initializer_list<TDropDownControl*>{opener, &box, &colorButton}) {
        ++turn;
        ReallyClick(*control);
        ASSERT_TRUE(WaitUntil([&] { return control->IsDown() && QApplication::activePopupWidget(); }));
        ReallyClick(*control);
        ASSERT_TRUE(WaitUntil([&] { return !control->IsDown(); })) << turn;
        isThrough = false;
        Point(window, {290, 190}, "click 1");
        ASSERT_TRUE(WaitUntil([&] { return isThrough; }));
        EXPECT_FALSE(control->IsDown() || QApplication::activePopupWidget()) << turn;
    }
}

TEST_F(FormOnDisplay, NoOpenerKeepsItsHoverLookOnceThePointerHasLeftItForThePopup) {
    LeaveEveryOpenerForItsPopup();
}

TEST_F(FormOnDisplay, TheEyedropperReturnsTheColorUnderThePointer) {
    PickAColorFromTheScreen();
}

using FormOnDisplayAtScale2 = FormOnDisplay;

TEST_F(FormOnDisplayAtScale2, OpensAboveNearTheBottomNestsAndIsNotReopenedByTheClosingClick) {
    OpenAboveNearTheBottomNestAndCloseOnTheOpener();
}

TEST_F(FormOnDisplayAtScale2, NoOpenerKeepsItsHoverLookOnceThePointerHasLeftItForThePopup) {
    LeaveEveryOpenerForItsPopup();
}

TEST_F(FormOnDisplayAtScale2, TheEyedropperReturnsTheColorUnderThePointer) {
    PickAColorFromTheScreen();
}

}  // namespace
