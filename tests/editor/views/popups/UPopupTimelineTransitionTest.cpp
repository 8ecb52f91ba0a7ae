#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/lists/UVListBox.h"
#include "controls/transport/UVButtonPlay.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "foundation/settings/UVConfig.h"
#include "model/transitions/UVTransition.h"
#include "model/transitions/styles/UVTransitionStyleBlur.h"
#include "model/transitions/styles/UVTransitionStyleHand.h"
#include "model/transitions/styles/UVTransitionStyleMove.h"
#include "model/transitions/styles/UVTransitionStyleScale.h"
#include "platform/document/UJson.h"
#include "resources/UGlyphs.h"
#include "support/UTestWait.h"

namespace {

enum TStyleIndex { styleDefault, styleFade, styleBlur, styleScale, styleMove, styleHand };

class PopupTimelineTransitionOnDisplay : public TimelinePopupTest {
protected:
    PopupTimelineTransitionOnDisplay() {
        AddItem();
        In().SetSelected(true);
    }

    TTestBox& Box() const { return dynamic_cast<TTestBox&>(*root.Children()[0]); }
    TVTransition& In() const { return Box().TransitionIn(); }
    TVTransition& Out() const { return Box().TransitionOut(); }

    TVForm& OpenTransition() { return Open(TVTimelinePopup::Transition, "lsbNames"); }

    void ChooseStyle(TVForm& form, int index) {
        auto& names = Find<TVListBox>(form, "lsbNames");
        Click(names, names.ItemRect(index).center());
    }

    /// Opens the "Properties" drop-down of the transition's style and returns its form.
    TVForm& OpenProperties(TVForm& popup, const QString& frame) {
        Click(Find<TVFormButton>(popup, "btnProperties"));
        EXPECT_TRUE(WaitUntil([&] { return OpenFormWith(frame); })) << frame;
        return *OpenFormWith(frame);
    }

    int plays = 0;
    TVSubscription playListener{[this](const TVSender&, TVMessage message) {
        if (message == messagePlaySelectedTransition) ++plays;
    }};
};

TEST_F(PopupTimelineTransitionOnDisplay, ListsTheStylesWithTheTransitionsOwnSelected) {
    In().SetStyleIndex(styleScale);
    TVForm& form = OpenTransition();
    KeepShotOf("popup-timeline-transition", form);
    auto& names = Find<TVListBox>(form, "lsbNames");
    EXPECT_EQ(names.Items(), QStringList({"Default", "Fade", "Blur", "Scale", "Move", "Hand"}));
    EXPECT_EQ(names.ItemIndex(), styleScale);
    EXPECT_TRUE(Find<TVFormButton>(form, "btnProperties").isEnabled());
}

TEST_F(PopupTimelineTransitionOnDisplay, StyleChoiceFollowsToTheOppositeInOneUndoStep) {
    for (const bool opposite : {false, true}) {
        editor::VConfig().TransitionOpposite = opposite;
        EditUnstored();
        const int steps = VHistory().Count();
        ChooseStyle(OpenTransition(), styleFade);
        EXPECT_FALSE(OpenFormWith("lsbNames")) << "a choice closes the pop-up";
        EXPECT_EQ(In().StyleIndex(), styleFade);
        EXPECT_EQ(Out().StyleIndex(), opposite ? styleFade : styleDefault) << opposite;
        EXPECT_EQ(VHistory().Count(), steps + 1);
        EXPECT_EQ(plays, opposite ? 2 : 1);

        VHistory().Undo();
        EXPECT_EQ(In().StyleIndex(), styleDefault);
        EXPECT_EQ(Out().StyleIndex(), styleDefault);
        In().SetSelected(true);
    }
}

TEST_F(PopupTimelineTransitionOnDisplay, TheOppositeSwitchCopiesStyleEaseAndSettings) {
    In().SetStyleIndex(styleMove);
    In().Ease = tteaseOutExpo;
    dynamic_cast<TVTransitionStyleMove&>(In().Style()).Bounce = 40;
    TVForm& form = OpenTransition();
    auto& apply = Find<TVButton>(form, "btApplyToAll");
    EXPECT_EQ(apply.toolTip(), "Apply Transition 'in' to all Boxs");

    const int steps = VHistory().Count();
    Click(Find<TVButton>(form, "btnOpposite"));
    EXPECT_TRUE(editor::VConfig().TransitionOpposite);
    EXPECT_EQ(apply.toolTip(), "Apply Transition 'in + out' to all Boxs");
    EXPECT_EQ(Out().StyleIndex(), styleMove);
    EXPECT_EQ(Out().Ease, tteaseOutExpo);
    EXPECT_EQ(dynamic_cast<TVTransitionStyleMove&>(Out().Style()).Bounce, 40);
    EXPECT_EQ(VHistory().Count(), steps + 1);
    EXPECT_TRUE(OpenFormWith("lsbNames")) << "a switch leaves the pop-up open";

    Click(Find<TVButton>(form, "btnOpposite"));
    EXPECT_FALSE(editor::VConfig().TransitionOpposite);
    EXPECT_EQ(apply.toolTip(), "Apply Transition 'in' to all Boxs");
}

TEST_F(PopupTimelineTransitionOnDisplay, EaseChooserOffersTheSetOfTheDirection) {
    const struct {
        bool In;
        QStringList Offered;
    } cases[] = {{true, {"Linear Tween", "Ease Out", "Ease Out Expo"}},
                 {false, {"Linear Tween", "Ease In", "Ease In Expo"}}};
    for (const auto& [in, offered] : cases) {
        TVTransition& transition = in ? In() : Out();
        transition.Ease = ttlinearTween;
        transition.Opposite().SetSelected(false);
        transition.SetSelected(true);
        TVForm& form = OpenTransition();
        Click(Find<TVFormButton>(form, "btnEase"));
        ASSERT_TRUE(WaitUntil([] { return OpenFormWith("lsbPreset"); }));
        TVForm& chooser = *OpenFormWith("lsbPreset");
        KeepShotOf(in ? "popup-ease-in" : "popup-ease-out", chooser);
        auto& presets = Find<TVListBox>(chooser, "lsbPreset");
        EXPECT_EQ(presets.Items(), offered);
        EXPECT_EQ(presets.ItemIndex(), 0) << "the transition's own ease";

        EditUnstored();
        const int steps = VHistory().Count();
        Click(presets, presets.ItemRect(2).center());
        EXPECT_EQ(transition.Ease, in ? tteaseOutExpo : tteaseInExpo);
        EXPECT_EQ(VHistory().Count(), steps + 1);
        EXPECT_FALSE(OpenFormWith("lsbPreset"));
        form.ForceClose();
        ASSERT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
    }
}

TEST_F(PopupTimelineTransitionOnDisplay, ApplyToAllCopiesToTheOtherItemsAndConfirms) {
    TTestBox& other = AddItem(20000, 30000);
    In().SetStyleIndex(styleBlur);
    dynamic_cast<TVTransitionStyleBlur&>(In().Style()).Blur = 300;
    In().SetSelected(true);
    TVForm& form = OpenTransition();
    auto& apply = Find<TVButton>(form, "btApplyToAll");
    auto& confirmation = *FindWidget(form, "cnfApplyToAllSameType");

    Click(apply);
    EXPECT_EQ(other.TransitionIn().StyleIndex(), styleBlur);
    EXPECT_EQ(dynamic_cast<TVTransitionStyleBlur&>(other.TransitionIn().Style()).Blur, 300);
    EXPECT_EQ(other.TransitionOut().StyleIndex(), styleDefault);
    EXPECT_EQ(other.TransitionIn().Duration, 1000) << "durations stay";
    EXPECT_TRUE(confirmation.isVisible());
    EXPECT_FALSE(apply.isVisible());
    ASSERT_TRUE(WaitUntil([&] { return apply.isVisible(); }));
    EXPECT_FALSE(confirmation.isVisible());
}

TEST_F(PopupTimelineTransitionOnDisplay, ClosingInMidConfirmationOrPlayLeavesNothingBehind) {
    TVForm& form = OpenTransition();
    Click(Find<TVButton>(form, "btApplyToAll"));
    Click(Find<TVButtonPlay>(form, "btnPlay"));
    EXPECT_TRUE(timeline.Playing());
    form.ForceClose();
    ASSERT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
    // The play goes on to its end, with nobody to tell.
    ASSERT_TRUE(WaitUntil([this] { return !timeline.Playing(); }));
    EXPECT_EQ(timeline.Playhead(), 0) << "the playhead is put back";
}

TEST_F(PopupTimelineTransitionOnDisplay, ClosesWhenTheItemIsDestroyed) {
    In().SetStyleIndex(styleMove);
    TVForm& form = OpenTransition();
    OpenProperties(form, "TransitionStyleMoveFrame");
    EXPECT_EQ(OpenForms(), 2);
    root.Delete(Box());
    EXPECT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
}

/// A control of a style's frame, what to do with it, and what it must then have set.
struct TFrameCase {
    int Style;
    const char* Frame;
    const char* Control;
    std::function<void(QWidget&)> Use;
    std::function<bool(TVTransitionStyle&)> Changed;
};

void DragToEnd(QWidget& control) {
    auto& trackBar = dynamic_cast<TVTrackBar&>(control);
    const QRect track = trackBar.TrackRect();
    const int thumb =
        track.left() + track.width() * (trackBar.Position() - trackBar.Min()) / (trackBar.Max() - trackBar.Min());
    Drag(trackBar, {thumb, track.center().y()}, {track.right(), track.center().y()});
}

void ClickIt(QWidget& control) {
    auto* toggle = dynamic_cast<TVToggleSwitch*>(&control);
    Click(control, toggle ? TMousePoint(toggle->TrackRect().center()) : std::nullopt);
}

template <class TStyle>
std::function<bool(TVTransitionStyle&)> Holds(std::function<bool(const TStyle&)> test) {
    return [test](TVTransitionStyle& style) { return test(dynamic_cast<const TStyle&>(style)); };
}

using TBlur = TVTransitionStyleBlur;
using TScale = TVTransitionStyleScale;
using TMove = TVTransitionStyleMove;
using THand = TVTransitionStyleHand;

const TFrameCase kFrameCases[] = {
    {styleBlur, "TransitionStyleBlurFrame", "trkBlur", DragToEnd, Holds<TBlur>([](auto& s) { return s.Blur == 500; })},
    {styleBlur, "TransitionStyleBlurFrame", "tsFade", ClickIt, Holds<TBlur>([](auto& s) { return !s.Fade; })},
    {styleScale, "TransitionStyleScaleFrame", "trkScale", DragToEnd,
     Holds<TScale>([](auto& s) { return s.Scale == 3; })},
    {styleScale, "TransitionStyleScaleFrame", "trkBlur", DragToEnd,
     Holds<TScale>([](auto& s) { return s.Blur == 10; })},
    {styleScale, "TransitionStyleScaleFrame", "tsFade", ClickIt, Holds<TScale>([](auto& s) { return !s.Fade; })},
    {styleScale, "TransitionStyleScaleFrame", "tsRotate", ClickIt, Holds<TScale>([](auto& s) { return s.Rotate; })},
    {styleMove, "TransitionStyleMoveFrame", "btUp", ClickIt,
     Holds<TMove>([](auto& s) { return s.Direction == travelUp; })},
    {styleMove, "TransitionStyleMoveFrame", "btLeft", ClickIt,
     Holds<TMove>([](auto& s) { return s.Direction == travelLeft; })},
    {styleMove, "TransitionStyleMoveFrame", "btRight", ClickIt,
     Holds<TMove>([](auto& s) { return s.Direction == travelRight; })},
    {styleMove, "TransitionStyleMoveFrame", "trkBlur", DragToEnd, Holds<TMove>([](auto& s) { return s.Blur == 80; })},
    {styleMove, "TransitionStyleMoveFrame", "trkBounce", DragToEnd,
     Holds<TMove>([](auto& s) { return s.Bounce == 100; })},
    {styleHand, "TransitionStyleHandFrame", "btRight", ClickIt,
     Holds<THand>([](auto& s) { return s.Direction == travelRight; })},
    {styleHand, "TransitionStyleHandFrame", "trkBlur", DragToEnd, Holds<THand>([](auto& s) { return s.Blur == 80; })},
};

TEST_F(PopupTimelineTransitionOnDisplay, EachControlOfTheStyleFramesIsOneUndoStepThatIsSaved) {
    for (const TFrameCase& test : kFrameCases) {
        SCOPED_TRACE(std::string(test.Frame) + " " + test.Control);
        In().SetStyleIndex(test.Style);
        In().Style().Init();
        In().SetSelected(true);
        EditUnstored();
        const QByteArray saved = ToJson(In().Save());
        const int steps = VHistory().Count();

        TVForm& popup = OpenTransition();
        TVForm& form = OpenProperties(popup, test.Frame);
        test.Use(Find(form, test.Control));
        EXPECT_TRUE(test.Changed(In().Style())) << ToJson(In().Save()).toStdString();
        EXPECT_NE(ToJson(In().Save()), saved);
        EXPECT_EQ(VHistory().Count(), steps + 1);
        EXPECT_TRUE(OpenFormWith(test.Frame)) << "the frame stays open";

        popup.ForceClose();
        ASSERT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
        VHistory().Undo();
        EXPECT_EQ(ToJson(In().Save()), saved) << "undo brings the settings back";
    }
}

TEST_F(PopupTimelineTransitionOnDisplay, ClosingTheSettingsGivesThemToTheOppositeWhenItFollows) {
    editor::VConfig().TransitionOpposite = true;
    In().SetStyleIndex(styleMove);
    Out().SetStyleIndex(styleMove);
    TVForm& popup = OpenTransition();
    TVForm& form = OpenProperties(popup, "TransitionStyleMoveFrame");
    Click(Find(form, "btUp"));
    EXPECT_EQ(dynamic_cast<TMove&>(Out().Style()).Direction, travelDown) << "not before the settings close";

    EditUnstored();
    const int steps = VHistory().Count();
    form.ForceClose();
    EXPECT_EQ(dynamic_cast<TMove&>(Out().Style()).Direction, travelUp);
    EXPECT_EQ(VHistory().Count(), steps + 1);
    EXPECT_TRUE(OpenFormWith("lsbNames")) << "the pop-up stays";
}

TEST_F(PopupTimelineTransitionOnDisplay, ResetRestoresTheDefaultsAndTheControls) {
    In().SetStyleIndex(styleScale);
    auto& scale = dynamic_cast<TScale&>(In().Style());
    scale.Scale = 0.5f;
    scale.Rotate = true;
    TVForm& form = OpenProperties(OpenTransition(), "TransitionStyleScaleFrame");
    EXPECT_EQ(Find<TVTrackBar>(form, "trkScale").Position(), 50);
    EXPECT_TRUE(Find<TVToggleSwitch>(form, "tsRotate").Checked());

    const int steps = VHistory().Count();
    Click(Find(form, "btReset"));
    EXPECT_EQ(scale.Scale, 2);
    EXPECT_FALSE(scale.Rotate);
    EXPECT_EQ(Find<TVTrackBar>(form, "trkScale").Position(), 200);
    EXPECT_FALSE(Find<TVToggleSwitch>(form, "tsRotate").Checked());
    EXPECT_EQ(VHistory().Count(), steps + 1);
}

TEST_F(PopupTimelineTransitionOnDisplay, DirectionButtonsShowTheMotionAndTheCurrentDirection) {
    for (TVTransition* transition : {&In(), &Out()}) {
        transition->SetStyleIndex(styleMove);
        dynamic_cast<TMove&>(transition->Style()).Direction = travelLeft;
        transition->Opposite().SetSelected(false);
        transition->SetSelected(true);
        const bool in = transition->Direction() == directionIn;
        TVForm& popup = OpenTransition();
        TVForm& form = OpenProperties(popup, "TransitionStyleMoveFrame");
        KeepShotOf(in ? "frame-transition-move-in" : "frame-transition-move-out", form);
        EXPECT_TRUE(Find<TVButton>(form, "btLeft").Down());
        EXPECT_FALSE(Find<TVButton>(form, "btUp").Down());
        // For the way in, the item comes from the left and moves right.
        EXPECT_EQ(Find<TVButton>(form, "btLeft").Caption(), QString(in ? kGlyphChevronRight : kGlyphChevronLeft));
        EXPECT_EQ(Find<TVButton>(form, "btUp").Caption(), QString(in ? kGlyphChevronDown : kGlyphChevronUp));
        popup.ForceClose();
        ASSERT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
    }
}

TEST_F(PopupTimelineTransitionOnDisplay, ScreenshotsOfTheStyleFrames) {
    const struct {
        int Style;
        const char* Frame;
        const char* Shot;
    } frames[] = {{styleBlur, "TransitionStyleBlurFrame", "frame-transition-blur"},
                  {styleScale, "TransitionStyleScaleFrame", "frame-transition-scale"},
                  {styleHand, "TransitionStyleHandFrame", "frame-transition-hand"}};
    for (const auto& [style, frame, shot] : frames) {
        In().SetStyleIndex(style);
        TVForm& popup = OpenTransition();
        KeepShotOf(shot, OpenProperties(popup, frame));
        popup.ForceClose();
        ASSERT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
    }
}

}  // namespace
