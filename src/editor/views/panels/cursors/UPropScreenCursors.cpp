#include "editor/views/panels/cursors/UPropScreenCursors.h"

#include "contents/clips/UVScreen.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/cursors/UPropCursorFrames.h"
#include "editor/views/popups/UVConfirmation.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kSize(260, 531);
constexpr int kLeft = 16;
constexpr int kWidth = kSize.width() - 2 * kLeft;
constexpr int kOptionsTop = 80;
constexpr int kRowHeight = 30;
// Where "Apply to all" goes while the options are hidden, below their place.
constexpr int kApplyOffset = 30;

}  // namespace

TPropScreenCursors::TPropScreenCursors()
    : TPropOf("PropScreenCursors", propScreenCursors, "Cursors"),
      switchVisible(&AddSwitch(*this, "switchVisible", "Visible", {kLeft, 50, kWidth, 16})),
      pnlOptions(new TControl(this, "pnlOptions")),
      trkScale(&AddTrackBar(*pnlOptions, "trkScale", "Scale", {10, 600, 100, "%", {100, 200, 300, 400, 600}},
                            {kLeft, 0}, kWidth)),
      trkOpacity(&AddTrackBar(*pnlOptions, "trkOpacity", "Opacity", {0, 100, 100, "%", {0, 100}}, {kLeft, 56}, kWidth)),
      btnApplyToAll(new TVButton(this, "btnApplyToAll")),
      cnfApplyToAll(new TVConfirmation(this, "cnfApplyToAll")) {
    resize(kSize);
    AddSectionTitle(*this, "APPEARANCE");
    trkScale->SetLineColor(5592405);
    AddEffect(
        {"switchCustom", "btnCustom", "Custom"}, 120, [](TVScreen& s) -> bool& { return s.CursorsCustom.Enabled; },
        [](TVForm& form, TVScreen& screen) { TPropCursorCustom::Execute(form, screen); });
    AddEffect(
        {"switchLeftClickSound", "btnLeftClickSound", "Left click sound"}, 120 + kRowHeight,
        [](TVScreen& s) -> bool& { return s.CursorsLeftClickSound.Enabled; },
        [](TVForm& form, TVScreen& screen) { TPropCursorSound::Execute(form, screen); });
    AddSectionTitle(*pnlOptions, "EFFECTS", 170);
    const int effectsTop = 170 + kSectionTitleHeight + 6;
    AddEffect(
        {"switchShadow", "btnShadow", "Drop shadow"}, effectsTop,
        [](TVScreen& s) -> bool& { return s.CursorsShadow.Enabled; },
        [](TVForm& form, TVScreen& screen) { TPropCursorShadow::Execute(form, screen); });
    AddEffect(
        {"switchHightlight", "btnHightlight", "Highlight"}, effectsTop + kRowHeight,
        [](TVScreen& s) -> bool& { return s.CursorsHighlight.Enabled; },
        [](TVForm& form, TVScreen& screen) { TPropCursorHighlight::Execute(form, screen); });
    AddEffect(
        {"switchLeftClickRings", "btnLeftClickRings", "Left click rings"}, effectsTop + 2 * kRowHeight,
        [](TVScreen& s) -> bool& { return s.CursorsLeftClickRings.Enabled; },
        [](TVForm& form, TVScreen& screen) {
            TPropCursorRings::Execute(form, screen, &TVCursorSettings::CursorsLeftClickRings);
        });
    AddEffect(
        {"switchRightClickRings", "btnRightClickRings", "Right click rings"}, effectsTop + 3 * kRowHeight,
        [](TVScreen& s) -> bool& { return s.CursorsRightClickRings.Enabled; },
        [](TVForm& form, TVScreen& screen) {
            TPropCursorRings::Execute(form, screen, &TVCursorSettings::CursorsRightClickRings);
        });
    pnlOptions->setGeometry(0, kOptionsTop, kSize.width(), effectsTop + 4 * kRowHeight + 8);

    btnApplyToAll->SetCaption("Apply to all Screen Recordings");
    btnApplyToAll->SetColor(15395562);
    btnApplyToAll->resize(190, 31);
    cnfApplyToAll->SetIcon(kGlyphCheck);
    cnfApplyToAll->resize(31, 31);
    LayoutOptions();

    Bind(*switchVisible, [this](bool on) {
        Item()->CursorsVisible = on;
        LayoutOptions();
    });
    Bind(*trkScale, [this](int position) { Item()->CursorsScale = static_cast<float>(position) / 100; });
    Bind(*trkOpacity, [this](int position) { Item()->CursorsOpacity = static_cast<float>(position) / 100; });
    BindApplyToAll(*btnApplyToAll, *cnfApplyToAll, [this] { Item()->ApplyToAll(kApplyCursors, applyToMovie); });
}

void TPropScreenCursors::AddEffect(const TEffectNames& names, int top, bool& (*enabled)(TVScreen&),
                                   void (*open)(TVForm&, TVScreen&)) {
    const TEffectRow row{&AddSwitch(*pnlOptions, names.Switch, names.Caption, {kLeft + 26, top, kWidth - 26, 16}),
                         &AddMoreButton(*pnlOptions, names.Button, {kLeft, top - 4}), enabled};
    FEffects.push_back(row);
    Bind(*row.Switch, [this, row](bool on) {
        row.Enabled(*Item()) = on;
        row.Button->setEnabled(on);
    });
    row.Button->OnDropDown = [this, open](TVForm& form) {
        if (Item()) open(form, *Item());
    };
}

void TPropScreenCursors::Load() {
    switchVisible->SetChecked(Item()->CursorsVisible);
    LayoutOptions();
    trkScale->SetPosition(Round(Item()->CursorsScale * 100));
    trkOpacity->SetPosition(Round(Item()->CursorsOpacity * 100));
    for (const TEffectRow& row : FEffects) {
        const bool on = row.Enabled(*Item());
        row.Switch->SetChecked(on);
        row.Button->setEnabled(on);
    }
}

void TPropScreenCursors::LayoutOptions() {
    const bool visible = switchVisible->Checked();
    pnlOptions->setVisible(visible);
    const int top = visible ? pnlOptions->geometry().bottom() + 1 : pnlOptions->y() + kApplyOffset;
    btnApplyToAll->move(kLeft, top);
    cnfApplyToAll->move(kLeft + btnApplyToAll->width() + 8, top);
}
