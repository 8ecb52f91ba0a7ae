#include "editor/views/panels/media/UPropVisualContentFxs.h"

#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/frames/UFxFrames.h"
#include "model/effects/UFxCollection.h"
#include "model/items/UVVisualContent.h"
#include "platform/text/UFonts.h"

namespace {

constexpr QSize kSize(271, 222);
constexpr int kRowTop = 50;
constexpr int kRowStep = 29;
// The three dots, at 8 points.
constexpr int kGlyphSize = 11;
constexpr int kBottomMargin = 10;

}  // namespace

TPropVisualContentFxs::TPropVisualContentFxs() : TPropOf("PropVisualContentFxs", propVisualContentFxs, "FXs") {
    resize(kSize);
    AddSectionTitle(*this, "EFFECTS");
    for (int k = 0; k < kRows; ++k) {
        TVFormButton& button = AddMoreButton(*this, QString("btFx%1").arg(k), {30, kRowTop + kRowStep * k}, kGlyphSize);
        TVToggleSwitch& toggle =
            AddSwitch(*this, QString("switchFx%1").arg(k), {}, {55, kRowTop + 5 + kRowStep * k, 152, 14});
        FList[k] = {&button, &toggle};
        toggle.OnClick = [this, k] { Switched(k); };
        button.OnDropDown = [this, k](TVForm& form) {
            if (!Item()) return;
            const auto& fxs = Item()->Fxs().Items();
            if (k < std::ssize(fxs)) ShowProperties(*fxs[k], *Item(), form);
        };
    }
}

void TPropVisualContentFxs::Load() {
    const auto& fxs = Item()->Fxs().Items();
    const int count = static_cast<int>(std::min<size_t>(fxs.size(), kRows));
    for (int k = 0; k < kRows; ++k) {
        const TRow& row = FList[k];
        row.Button->setVisible(k < count);
        row.Switch->setVisible(k < count);
        if (k >= count) continue;
        row.Button->setEnabled(fxs[k]->Enabled);
        row.Switch->SetCaption(fxs[k]->Name());
        row.Switch->SetChecked(fxs[k]->Enabled);
    }
    resize(width(),
           count == 0 ? kSectionTitleHeight : FList[count - 1].Button->geometry().bottom() + 1 + kBottomMargin);
}

void TPropVisualContentFxs::Switched(int index) {
    if (!Item() || index >= std::ssize(Item()->Fxs().Items()) || !Push()) return;
    const auto& fxs = Item()->Fxs().Items();
    const bool on = FList[index].Switch->Checked();
    fxs[index]->Enabled = on;
    FList[index].Button->setEnabled(on);
    Broadcast(TVSender(static_cast<TVMedia*>(Item())), messageUpdateSurface);
}
