#include <QApplication>

#include "contents/UContents.h"
#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVCircleSpotlight.h"
#include "contents/annotations/shapes/UVFocus.h"
#include "contents/annotations/shapes/UVProgressBar.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/shapes/UVStep.h"
#include "contents/annotations/strokes/UVArrow.h"
#include "contents/annotations/strokes/UVLine.h"
#include "contents/annotations/strokes/UVSketch.h"
#include "contents/annotations/text/UVCallout.h"
#include "contents/annotations/text/UVPopup.h"
#include "contents/annotations/text/UVTitle.h"
#include "controls/buttons/UVButton.h"
#include "controls/colors/UVColorButton.h"
#include "controls/colors/UVColorPopup.h"
#include "controls/combo/UVComboBox.h"
#include "controls/combo/UVComboBoxDropDownForm.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/annotations/UPropLabels.h"
#include "editor/views/panels/annotations/UPropShapes.h"
#include "editor/views/panels/pickers/UVColorSelector.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "platform/document/UJson.h"
#include "support/widgets/UTestWidgets.h"
#include "support/widgets/UTestWindow.h"

namespace {

/// One kind of annotation, its panel, and the controls that the panel must have.
struct TKind {
    const char* Name;
    /// One after the other.
    std::function<void(TVGroup&, float start)> Add;
    std::function<std::unique_ptr<TProp>()> Make;
    QStringList Controls;
};

template <class TItem, class TPanel>
TKind Kind(const char* name, QStringList controls) {
    return {name, [](TVGroup& group, float start) { group.Add<TItem>().SetSpan(start, start + 10000); },
            [] { return std::make_unique<TPanel>(); }, std::move(controls)};
}

const QStringList kFillOutline = {"cbFillOutlineMode", "clbFillColor",      "trkFillOpacity",
                                  "clbOutlineColor",   "trkOutlineOpacity", "trkOutlineSize"};

QStringList With(QStringList controls, const QStringList& more) {
    return controls << more;
}

const TKind kKinds[] = {
    Kind<TVTitle, TPropTitle>("title", {"clbFillColor", "trkFillOpacity", "cbStyle", "clbOutlineColor",
                                        "trkOutlineSize", "trkOutlineOpacity"}),
    Kind<TVCallout, TPropCallout>("callout", {"clbFillColor", "trkFillOpacity", "cbAnchorShape", "trkAnchorSize"}),
    Kind<TVPopup, TPropPopup>("popup", With(kFillOutline, {"cbShape"})),
    Kind<TVLine, TPropLine>("line", {"clbColor", "trkSize"}),
    Kind<TVArrow, TPropArrow>("arrow", With(kFillOutline, {"cbTail", "trkTailScale"})),
    Kind<TVCircle, TPropCircle>("circle", kFillOutline),
    Kind<TVCircleFocus, TPropCircleFocus>("circle focus", {"trkFillOpacity"}),
    Kind<TVRectangle, TPropRectangle>("rectangle", kFillOutline),
    Kind<TVRectangleFocus, TPropRectangleFocus>("rectangle focus", {"trkFillOpacity"}),
    Kind<TVSketch, TPropSketch>("sketch", With(kFillOutline, {"trkPressure"})),
    Kind<TVProgressBar, TPropProgressBar>(
        "progress bar", {"clbFillColor", "trkFillOpacity", "clbBackgroundColor", "trkBackgroundOpacity"}),
    Kind<TVStep, TPropStep>("step", {"clsFillColor", "trkFillOpacity"}),
    Kind<TVCircleSpotlight, TPropCircleSpotlight>("circle spotlight", {}),
};

class PropAnnotations : public TWindowTest {
protected:
    PropAnnotations() {
        RegisterContents();
        window.resize(300, 600);
    }

    /// Shows the panel bound to the first of two items of the kind.
    void Open(const TKind& kind) {
        kind.Add(root, 0);
        kind.Add(root, 10000);
        panel = kind.Make();
        panel->setParent(&window);
        panel->show();
        // Some kinds start without a fill or a stroke, whose controls are then folded away.
        for (TVMedia* item : root.Children()) {
            if (auto* paint = dynamic_cast<TVFillOutline*>(item)) paint->FillOutlineMode = foFillAndOutline;
        }
        Rebind();
    }
    /// After an undo has replaced the items.
    void Rebind() { panel->SetParams(root.Children().First()); }

    QByteArray Saved(int index) const { return ToJson(root.Children()[index]->Save()); }

    /// The names of the panel's controls, sorted.
    QStringList Controls() const {
        QStringList names;
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            const bool isControl = dynamic_cast<TVTrackBar*>(widget) || dynamic_cast<TVColorButton*>(widget) ||
                                   dynamic_cast<TVComboBox*>(widget) || dynamic_cast<TVColorSelector*>(widget);
            if (isControl) names << widget->objectName();
        }
        names.sort();
        return names;
    }

    /// Changes the control with the mouse: a drag, or a preview of one value and the choice of another.
    void Drive(const QString& name) {
        QWidget& control = Find(*panel, name);
        if (auto* bar = dynamic_cast<TVTrackBar*>(&control)) {
            const QRect track = bar->TrackRect();
            const int y = track.center().y();
            Press(*bar, QPoint(track.left() + 1, y));
            Hover(*bar, QPoint(track.left() + track.width() / 2, y));
            Hover(*bar, QPoint(track.left() + track.width() * 3 / 10, y));
            Release(*bar, QPoint(track.left() + track.width() * 3 / 10, y));
        } else if (auto* button = dynamic_cast<TVColorButton*>(&control)) {
            Click(*button);
            QWidget& palette = Find(*FindWindow<TVColorPopup>(), "PaintBox");
            Hover(palette, QPoint(40, 5));
            Click(palette, QPoint(80, 40));
        } else if (auto* combo = dynamic_cast<TVComboBox*>(&control)) {
            const int count = static_cast<int>(combo->Items().size());
            const int current = combo->ItemIndex();
            Click(*combo);
            auto& list = *FindWindow<TVComboBoxDropDownForm>();
            Hover(list, list.RowRect((current + 2) % count).center());
            Click(list, list.RowRect((current + 1) % count).center());
        } else if (auto* selector = dynamic_cast<TVColorSelector*>(&control)) {
            Hover(*selector, selector->ItemRect(3).center());
            Click(*selector, selector->ItemRect(2).center());
        }
    }

    TVGroup& root = VMovie().Root();
    std::unique_ptr<TProp> panel;
};

TEST_F(PropAnnotations, EveryControlChangesTheItemInOneStepThatUndoTakesBack) {
    for (const TKind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        VHistory().Clear();
        root.Clear();
        Open(kind);
        QStringList expected = kind.Controls;
        expected.sort();
        ASSERT_EQ(Controls(), expected);

        for (const QString& name : kind.Controls) {
            SCOPED_TRACE(name.toStdString());
            // From an empty history a control that pushes nothing cannot be undone.
            VHistory().Clear();
            const QByteArray before = Saved(0);
            Drive(name);
            EXPECT_NE(Saved(0), before);
            EXPECT_EQ(VHistory().Count(), 1) << "neither the preview nor the drag pushes more";
            VHistory().Undo();
            EXPECT_EQ(Saved(0), before);
            Rebind();
        }
    }
}

TEST_F(PropAnnotations, ApplyToAllGivesTheStyleToTheOthersOfTheKind) {
    for (const TKind& kind : kKinds) {
        if (kind.Controls.isEmpty()) continue;
        SCOPED_TRACE(kind.Name);
        VHistory().Clear();
        root.Clear();
        Open(kind);
        const QString opacity = kind.Controls.filter("trk").first();
        Drive(opacity);
        const QByteArray other = Saved(1);
        VHistory().Clear();
        Click(Find(*panel, "btnApplyToAll"));
        EXPECT_NE(Saved(1), other);
        EXPECT_EQ(VHistory().Count(), 1);
        VHistory().Undo();
        EXPECT_EQ(Saved(1), other);
    }
}

TEST_F(PropAnnotations, ApplyToAllReachesOnlyTheSameFocusClass) {
    Open(kKinds[6]);
    TVCircle& circle = root.Add<TVCircle>();
    circle.SetSpan(20000, 30000);
    const TDocument circleBefore = circle.Save();
    Drive("trkFillOpacity");
    Click(Find(*panel, "btnApplyToAll"));
    const auto opacity = [&](int index) { return dynamic_cast<TVCircleFocus&>(*root.Children()[index]).Opacity; };
    EXPECT_NE(opacity(0), 0.5f);
    EXPECT_EQ(opacity(1), opacity(0));
    EXPECT_EQ(circle.Save(), circleBefore);
}

TEST_F(PropAnnotations, TheFillAndStrokeChoiceFoldsTheGroupsItDoesNotUse) {
    Open(kKinds[5]);
    auto& circle = dynamic_cast<TVCircle&>(*root.Children().First());
    circle.FillOutlineMode = foOutline;
    panel->SetParams({});
    Rebind();
    EXPECT_EQ(Find(*panel, "pnlFill").height(), 1);
    EXPECT_GT(Find(*panel, "pnlOutline").height(), 1);
    const int folded = panel->height();

    Find<TVComboBox>(*panel, "cbFillOutlineMode").SetItemIndex(foFillAndOutline);
    EXPECT_EQ(circle.FillOutlineMode, foFillAndOutline);
    EXPECT_EQ(VHistory().Count(), 1);
    EXPECT_GT(Find(*panel, "pnlFill").height(), 1);
    EXPECT_GT(panel->height(), folded) << "the panel grows with its groups";

    Find<TVComboBox>(*panel, "cbFillOutlineMode").SetItemIndex(foFill);
    EXPECT_EQ(Find(*panel, "pnlOutline").height(), 1);
}

TEST_F(PropAnnotations, ATitleStylePlacesTheTextAndShowsTheBarsOnlyWhenThereAreAny) {
    Open(kKinds[0]);
    auto& title = dynamic_cast<TVTitle&>(*root.Children().First());
    auto& style = Find<TVComboBox>(*panel, "cbStyle");
    const struct {
        TVTitle::TVTitleStyle style;
        TTextAlignment text;
        TParagraphAlignment paragraph;
        bool bars;
    } cases[] = {
        {TVTitle::styleBorderNone, TTextAlignment::Center, TParagraphAlignment::Center, false},
        {TVTitle::styleBorderLeft, TTextAlignment::Leading, TParagraphAlignment::Center, true},
        {TVTitle::styleBorderRight, TTextAlignment::Trailing, TParagraphAlignment::Center, true},
        {TVTitle::styleBorderTop, TTextAlignment::Center, TParagraphAlignment::Near, true},
        {TVTitle::styleBorderBottom, TTextAlignment::Center, TParagraphAlignment::Near, true},
        {TVTitle::styleBorderTopAndBottom, TTextAlignment::Center, TParagraphAlignment::Center, true},
    };
    for (const auto& [chosen, text, paragraph, bars] : cases) {
        style.SetItemIndex(chosen);
        EXPECT_EQ(title.Style, chosen);
        EXPECT_EQ(title.TextFormat().TextAlignment(), text) << chosen;
        EXPECT_EQ(title.TextFormat().ParagraphAlignment(), paragraph) << chosen;
        EXPECT_EQ(Find(*panel, "pnlOutline").height() > 1, bars) << chosen;
    }
    style.SetSkimIndex(TVTitle::styleBorderLeft);
    EXPECT_EQ(title.Style, TVTitle::styleBorderTopAndBottom) << "a hovered style is not previewed";
}

TEST_F(PropAnnotations, AHoveredTailIsShownUntilTheHoverEnds) {
    Open(kKinds[4]);
    auto& arrow = dynamic_cast<TVArrow&>(*root.Children().First());
    auto& tail = Find<TVComboBox>(*panel, "cbTail");
    for (const auto hovered : {TVArrow::tailSquare, TVArrow::tailTriangle}) {
        tail.SetSkimIndex(hovered);
        EXPECT_EQ(arrow.Tail(), hovered);
    }
    tail.SetSkimIndex(TVComboBox::kNone);
    EXPECT_EQ(arrow.Tail(), TVArrow::kDefaultTail);
    EXPECT_EQ(VHistory().Count(), 0);
}

TEST_F(PropAnnotations, AThicknessTypedIntoTheTrackBarIsOneStep) {
    Open(kKinds[3]);
    auto& size = Find<TVTrackBar>(*panel, "trkSize");
    VHistory().Clear();
    Click(size, size.ValueRect().center());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    PressKey(*editor, Qt::Key_A, Qt::ControlModifier);
    TypeText(*editor, "20");
    PressKey(*editor, Qt::Key_Return);
    EXPECT_EQ(dynamic_cast<TVLine&>(*root.Children().First()).Size, 20);
    EXPECT_EQ(VHistory().Count(), 1);
    VHistory().Undo();
    EXPECT_EQ(dynamic_cast<TVLine&>(*root.Children().First()).Size, 4);
}

TEST_F(PropAnnotations, ThePanelLetsGoOfADeletedItem) {
    Open(kKinds[3]);
    root.Delete(*root.Children().First());
    EXPECT_FALSE(panel->IsBound());
    Drive("trkSize");
    Find<TVColorButton>(*panel, "clbColor").SetSelectedColor(0xFF0000);
    EXPECT_EQ(VHistory().Count(), 0);
}

}  // namespace
