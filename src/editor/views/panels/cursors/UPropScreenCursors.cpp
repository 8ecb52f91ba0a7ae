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
    FEffects.reserve(6);
    AddEffect("Custom", "Custom", 120, [](TVScreen& s) -> bool& { return s.CursorsCustom.Enabled; });
    AddEffect("LeftClickSound", "Left click sound", 120 + kRowHeight,
              [](TVScreen& s) -> bool& { return s.CursorsLeftClickSound.Enabled; });
    AddSectionTitle(*pnlOptions, "EFFECTS", 170);
    const int effectsTop = 170 + kSectionTitleHeight + 6;
    AddEffect("Shadow", "Drop shadow", effectsTop, [](TVScreen& s) -> bool& { return s.CursorsShadow.Enabled; });
    AddEffect("Hightlight", "Highlight", effectsTop + kRowHeight,
              [](TVScreen& s) -> bool& { return s.CursorsHighlight.Enabled; });
    AddEffect("LeftClickRings", "Left click rings", effectsTop + 2 * kRowHeight,
              [](TVScreen& s) -> bool& { return s.CursorsLeftClickRings.Enabled; });
    AddEffect("RightClickRings", "Right click rings", effectsTop + 3 * kRowHeight,
              [](TVScreen& s) -> bool& { return s.CursorsRightClickRings.Enabled; });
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

    auto dropDown = [this](const QString& name, auto open) {
        for (auto& row : FEffects) {
            if (row.Button->objectName() == "btn" + name)
                row.Button->OnDropDown = [this, open](TVForm& form) {
                    if (Item()) open(form, *Item());
                };
        }
    };
    dropDown("Custom", [](TVForm& form, TVScreen& screen) { TPropCursorCustom::Execute(form, screen); });
    dropDown("LeftClickSound", [](TVForm& form, TVScreen& screen) { TPropCursorSound::Execute(form, screen); });
    dropDown("Shadow", [](TVForm& form, TVScreen& screen) { TPropCursorShadow::Execute(form, screen); });
    dropDown("Hightlight", [](TVForm& form, TVScreen& screen) { TPropCursorHighlight::Execute(form, screen); });
    dropDown("LeftClickRings", [](TVForm& form, TVScreen& screen) {
        TPropCursorRings::Execute(form, screen, &TVCursorSettings::CursorsLeftClickRings);
    });
    dropDown("RightClickRings", [](TVForm& form, TVScreen& screen) {
        TPropCursorRings::Execute(form, screen, &TVCursorSettings::CursorsRightClickRings);
    });
}

TPropScreenCursors::TEffectRow& TPropScreenCursors::AddEffect(const QString& name, const QString& caption, int top,
                                                              bool& (*enabled)(TVScreen&)) {
    TEffectRow& row = FEffects.emplace_back(
        TEffectRow{&AddSwitch(*pnlOptions, "switch" + name, caption, {kLeft + 26, top, kWidth - 26, 16}),
                   &AddMoreButton(*pnlOptions, "btn" + name, {kLeft, top - 4}), enabled});
    Bind(*row.Switch, [this, &row](bool on) {
        row.Enabled(*Item()) = on;
        row.Button->setEnabled(on);
    });
    return row;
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
