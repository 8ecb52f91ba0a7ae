#include "editor/views/panels/pickers/UListPicker.h"

#include "controls/base/UDock.h"
#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"

namespace {

constexpr int kPadding = 3;
// What the form's outline takes from the frame.
constexpr int kOutline = 4;

}  // namespace

TListPicker::TListPicker(TVForm& form, int width)
    : TControl(&form), lsbPreset(new TVListBox(this, "lsbPreset")), FForm(form) {
    resize(width, 0);
    SetPadding(kPadding);
    lsbPreset->SetContrast(-5);
    lsbPreset->SetHoverContrast(-10);
    lsbPreset->SetAutoSize(true);
    Dock(*lsbPreset, TAlign::Top);
}

void TListPicker::Offer(const QStringList& rows, int selected, TEvent<int> choose) {
    lsbPreset->SetItems(rows);
    lsbPreset->SetItemIndex(selected);
    lsbPreset->OnSelect = [&form = FForm, choose](int index) {
        if (index == TVListBox::kNoItem) return;
        choose(index);
        form.ForceClose();
    };
    FForm.resize(width(), DockedHeight(*this) + kOutline);
}
