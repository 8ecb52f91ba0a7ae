#include "editor/views/panels/frames/UTransitionFrames.h"

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UProp.h"
#include "editor/views/panels/UPropParts.h"
#include "model/items/UVVisualContent.h"
#include "model/transitions/UVTransition.h"
#include "model/transitions/styles/UVTransitionStyleBlur.h"
#include "model/transitions/styles/UVTransitionStyleFade.h"
#include "model/transitions/styles/UVTransitionStyleHand.h"
#include "model/transitions/styles/UVTransitionStyleMove.h"
#include "model/transitions/styles/UVTransitionStyleScale.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kWidth = 239;
// Client heights of the frames, with room at the bottom for "Reset".
constexpr int kBlurHeight = 210;
constexpr int kScaleHeight = 252;
constexpr int kSlidingHeight = 313;
constexpr QMargins kRowMargins(12, 8, 12, 0);
constexpr QSize kResetSize(96, 28);
constexpr int kResetBottom = 12;
constexpr int kSwitchHeight = 26;
constexpr int kLabelHeight = 20;
constexpr int kDirectionSide = 32;
constexpr int kDirectionGap = 2;
constexpr int kDirectionGroup = 1;
constexpr TColor kButtonColor = 15395562;
constexpr TColor kDownColor = 0x0080FF;

/// The settings of one style of one transition, in the form that its "Properties" button drops down.
///
/// It is bound to the style's item, so that it does nothing once the item is gone, and its form closes then.
class TStyleFrame : public TPropOf<TVVisualContent> {
public:
    void Show(TVForm& form) {
        FForm = &form;
        setParent(&form);
        AddReset();
        SizeFormTo(form, size());
        show();
        SetParams(static_cast<TVMedia*>(&FStyle.Transition().Media()));
    }

protected:
    /// The controls are docked from the top, in a frame of `height`.
    TStyleFrame(const QString& name, TVTransitionStyle& style, int height)
        : TPropOf(name, propNone, {}, true), FStyle(style) {
        SetColor(kWhite);
        resize(kWidth, height);
    }

    TVTrackBar& AddTrackBar(const QString& name, const QString& caption, int min, int max, std::vector<int> snaps,
                            const QString& unit = {}) {
        auto& trackBar = *new TVTrackBar(this, name);
        trackBar.SetCaption(caption);
        trackBar.SetUnitType(unit);
        trackBar.SetMin(min);
        trackBar.SetMax(max);
        trackBar.SnapValues = std::move(snaps);
        trackBar.SetThumbColor(kDownColor);
        // Its height is that of its caption, track and read-out, which it has taken by itself.
        trackBar.resize(kWidth - kRowMargins.left() - kRowMargins.right(), trackBar.height());
        trackBar.SetAutoSize(false);
        Dock(trackBar, TAlign::Top, kRowMargins);
        return trackBar;
    }

    TVToggleSwitch& AddSwitch(const QString& name, const QString& caption) {
        auto& toggle = *new TVToggleSwitch(this, name);
        toggle.SetAutoSize(false);
        toggle.SetCaption(caption);
        toggle.resize(kWidth, kSwitchHeight);
        Dock(toggle, TAlign::Top, kRowMargins);
        return toggle;
    }

    /// The caption "Direction" and room below it for `rows` rows of direction buttons.
    TControl& AddDirections(int rows) {
        auto& label = *new TVLabel(this, "lbDirection");
        label.SetCaption("Direction");
        label.SetLineVisible(false);
        label.SetHoverContrast(0);
        label.SetAutoSize(false);
        label.resize(kWidth, kLabelHeight);
        Dock(label, TAlign::Top, kRowMargins);
        auto& cross = *new TControl(this);
        cross.resize(kWidth, rows * (kDirectionSide + kDirectionGap));
        Dock(cross, TAlign::Top, kRowMargins);
        return cross;
    }

    /// A button of the radio group of `sliding`'s direction, in cell (`column`, `row`) of a 3 × 3 cross. It shows the
    /// way the item moves, which is the other way for the transition out.
    void AddDirection(TControl& cross, TVTransitionStyleSliding& sliding, TVTransitionTravelDirection direction,
                      int column, int row) {
        static constexpr struct {
            const char* Name;
            QChar In;
            QChar Out;
        } kButtons[] = {{"btUp", kGlyphChevronDown, kGlyphChevronUp},
                        {"btDown", kGlyphChevronUp, kGlyphChevronDown},
                        {"btLeft", kGlyphChevronRight, kGlyphChevronLeft},
                        {"btRight", kGlyphChevronLeft, kGlyphChevronRight}};
        const auto& look = kButtons[direction];
        auto& button = *new TVButton(&cross, look.Name);
        button.SetFont(TControlFont::Icons(18));
        button.SetCaption(FStyle.Transition().Direction() == directionIn ? look.In : look.Out);
        button.SetHint(QString(look.Name).mid(2));
        button.SetColor(kButtonColor);
        button.SetDownColor(kDownColor);
        button.SetDownFontColor(kWhite);
        button.SetGroupIndex(kDirectionGroup);
        button.setGeometry(
            (cross.width() - 3 * kDirectionSide - 2 * kDirectionGap) / 2 + column * (kDirectionSide + kDirectionGap),
            row * (kDirectionSide + kDirectionGap), kDirectionSide, kDirectionSide);
        Bind(button, [&sliding, direction] { sliding.Direction = direction; });
        FLoads.push_back([&button, &sliding, direction] { button.SetDown(sliding.Direction == direction); });
    }

    void OnLoad(std::function<void()> load) { FLoads.push_back(std::move(load)); }

    void Load() override {
        for (const auto& load : FLoads) load();
    }

    void MessageListener(const TVSender& sender, TVMessage message) override {
        if (message == messageMediaDestroy && IsItem(sender) && FForm) FForm->ForceClose();
    }

    TVTransitionStyle& Style() const { return FStyle; }

private:
    void AddReset() {
        auto& reset = *new TVButton(this, "btReset");
        reset.SetCaption("Reset");
        reset.SetColor(kButtonColor);
        reset.SetHoverContrast(-15);
        reset.setGeometry((width() - kResetSize.width()) / 2, height() - kResetSize.height() - kResetBottom,
                          kResetSize.width(), kResetSize.height());
        Bind(reset, [this] {
            FStyle.Init();
            Reload();
        });
    }

    QPointer<TVForm> FForm;
    TVTransitionStyle& FStyle;
    std::vector<std::function<void()>> FLoads;
};

class TVTransitionStyleFadeFrame : public TStyleFrame {
public:
    explicit TVTransitionStyleFadeFrame(TVTransitionStyleFade& style)
        : TStyleFrame("TransitionStyleFadeFrame", style, kSlidingHeight) {}
};

class TVTransitionStyleBlurFrame : public TStyleFrame {
public:
    explicit TVTransitionStyleBlurFrame(TVTransitionStyleBlur& style)
        : TStyleFrame("TransitionStyleBlurFrame", style, kBlurHeight) {
        auto& trkBlur = AddTrackBar("trkBlur", "Blur", 50, 500, {50, 100, 200, 300, 400, 500});
        Bind(trkBlur, [&style](int position) { style.Blur = position; });
        auto& tsFade = AddSwitch("tsFade", "Fade");
        Bind(tsFade, [&style](bool on) { style.Fade = on; });
        OnLoad([&] {
            trkBlur.SetPosition(Round(style.Blur));
            tsFade.SetChecked(style.Fade);
        });
    }
};

class TVTransitionStyleScaleFrame : public TStyleFrame {
public:
    explicit TVTransitionStyleScaleFrame(TVTransitionStyleScale& style)
        : TStyleFrame("TransitionStyleScaleFrame", style, kScaleHeight) {
        auto& trkScale = AddTrackBar("trkScale", "Scale", 10, 300, {10, 50, 200, 300}, "%");
        Bind(trkScale, [&style](int position) { style.Scale = position / 100.0f; });
        auto& trkBlur = AddTrackBar("trkBlur", "Blur", 0, 10, {0, 5, 10});
        Bind(trkBlur, [&style](int position) { style.Blur = position; });
        auto& tsFade = AddSwitch("tsFade", "Fade");
        Bind(tsFade, [&style](bool on) { style.Fade = on; });
        auto& tsRotate = AddSwitch("tsRotate", "Rotate 360 degrees");
        Bind(tsRotate, [&style](bool on) { style.Rotate = on; });
        OnLoad([&] {
            trkScale.SetPosition(Round(style.Scale * 100));
            trkBlur.SetPosition(Round(style.Blur));
            tsFade.SetChecked(style.Fade);
            tsRotate.SetChecked(style.Rotate);
        });
    }
};

class TVTransitionStyleMoveFrame : public TStyleFrame {
public:
    explicit TVTransitionStyleMoveFrame(TVTransitionStyleMove& style)
        : TStyleFrame("TransitionStyleMoveFrame", style, kSlidingHeight) {
        TControl& cross = AddDirections(3);
        AddDirection(cross, style, travelUp, 1, 0);
        AddDirection(cross, style, travelLeft, 0, 1);
        AddDirection(cross, style, travelRight, 2, 1);
        AddDirection(cross, style, travelDown, 1, 2);
        auto& trkBlur = AddTrackBar("trkBlur", "Directional blur", 0, 80, {0, 10, 20, 40, 80});
        Bind(trkBlur, [&style](int position) { style.Blur = position; });
        auto& trkBounce = AddTrackBar("trkBounce", "Bounce", 0, 100, {0, 40, 80, 100}, "px");
        Bind(trkBounce, [&style](int position) { style.Bounce = position; });
        OnLoad([&] {
            trkBlur.SetPosition(Round(style.Blur));
            trkBounce.SetPosition(Round(style.Bounce));
        });
    }
};

class TVTransitionStyleHandFrame : public TStyleFrame {
public:
    explicit TVTransitionStyleHandFrame(TVTransitionStyleHand& style)
        : TStyleFrame("TransitionStyleHandFrame", style, kSlidingHeight) {
        TControl& cross = AddDirections(1);
        AddDirection(cross, style, travelLeft, 0, 0);
        AddDirection(cross, style, travelRight, 2, 0);
        auto& trkBlur = AddTrackBar("trkBlur", "Directional blur", 0, 80, {});
        Bind(trkBlur, [&style](int position) { style.Blur = position; });
        OnLoad([&] { trkBlur.SetPosition(Round(style.Blur)); });
    }
};

}  // namespace

void ShowProperties(TVTransitionStyle& style, TVForm& form) {
    if (auto* blur = dynamic_cast<TVTransitionStyleBlur*>(&style)) {
        (new TVTransitionStyleBlurFrame(*blur))->Show(form);
    } else if (auto* scale = dynamic_cast<TVTransitionStyleScale*>(&style)) {
        (new TVTransitionStyleScaleFrame(*scale))->Show(form);
    } else if (auto* move = dynamic_cast<TVTransitionStyleMove*>(&style)) {
        (new TVTransitionStyleMoveFrame(*move))->Show(form);
    } else if (auto* hand = dynamic_cast<TVTransitionStyleHand*>(&style)) {
        (new TVTransitionStyleHandFrame(*hand))->Show(form);
    } else if (auto* fade = dynamic_cast<TVTransitionStyleFade*>(&style)) {
        (new TVTransitionStyleFadeFrame(*fade))->Show(form);
    }
}
