#include "editor/views/panels/frames/UVHistoryFrame.h"

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "model/history/UVHistory.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kSize(237, 71);
constexpr int kButtonWidth = 35;
// Puts the track bar, 144 by 39, at (47, 12) between the buttons.
constexpr QMargins kTrackbarMargins(12, 12, 11, 20);
constexpr int kButtonHoverContrast = 5;
constexpr TColor kButtonHoverFontColor = 0xFFCB5E;
constexpr TColor kButtonDownColor = 0x0080FF;
// More ticks than these would merge.
constexpr int kMostSnaps = 20;

}  // namespace

void TVHistoryFrame::Execute(TVForm& form) {
    VHistory().PushIfEdited();
    new TVHistoryFrame(form);
    SizeFormTo(form, kSize);
}

TVHistoryFrame::TVHistoryFrame(TVForm& form)
    : TControl(&form, "HistoryFrame"),
      Trackbar(new TVTrackBar(this, "Trackbar")),
      btUndo(AddStepButton("btUndo", kGlyphUndo, "Undo", -1)),
      btRedo(AddStepButton("btRedo", kGlyphRedo, "Redo", 1)) {
    Trackbar->SetCaption("Time machine");
    Trackbar->SetAutoSize(false);
    Dock(*Trackbar, TAlign::Client, kTrackbarMargins);
    UpdateTrackbar();
    Trackbar->OnChange = [this] {
        VHistory().SetItemIndex(VHistory().Count() + Trackbar->Position() - 1);
        UpdateButtons();
    };
}

TVButton* TVHistoryFrame::AddStepButton(const QString& name, const QString& glyph, const QString& hint, int step) {
    auto* button = new TVButton(this, name);
    button->SetFont(TControlFont::Icons(21));
    button->SetCaption(glyph);
    button->SetHint(hint);
    button->SetHoverContrast(kButtonHoverContrast);
    button->SetHoverFontColor(kButtonHoverFontColor);
    button->SetDownColor(kButtonDownColor);
    button->resize(kButtonWidth, 0);
    button->OnClick = [this, step] { Trackbar->SetPosition(Trackbar->Position() + step); };
    Dock(*button, step < 0 ? TAlign::Left : TAlign::Right);
    return button;
}

// Position 0 is the newest snapshot, -1 the one before it, and so on.
void TVHistoryFrame::UpdateTrackbar() {
    const int count = VHistory().Count();
    Trackbar->SetMin(1 - count);
    Trackbar->SetMax(0);
    Trackbar->SetPosition(VHistory().ItemIndex() - count + 1);
    for (int back = 0; back < (count > kMostSnaps ? 1 : count); ++back) Trackbar->SnapValues.push_back(-back);
    UpdateButtons();
}

void TVHistoryFrame::UpdateButtons() {
    btUndo->setEnabled(Trackbar->Position() > Trackbar->Min());
    btRedo->setEnabled(Trackbar->Position() < Trackbar->Max());
}
