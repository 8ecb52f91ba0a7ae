#include "controls/frames/UListFrame.h"

#include "controls/base/UDock.h"
#include "controls/lists/UVAlignBox.h"
#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"

namespace {

constexpr int kPadding = 3;
constexpr int kFormOutline = 4;

}  // namespace

TListFrame::TListFrame(TVForm& form, const QString& listName, int width) : TControl(&form), FForm(form) {
    SetPadding(kPadding);
    auto* alignBox = new TVAlignBox(this, "AlignBox");
    Dock(*alignBox, TAlign::Client);

    FList = new TVListBox(alignBox, listName);
    FList->SetItemPadding({10, 8, 10, 8});
    FList->SetContrast(-5);
    FList->SetHoverContrast(-10);
    FList->SetSelectedColor(0xE2E2E2);
    FList->SetSelectedFontColor(kBlack);
    form.resize(width, form.height());
}

int TListFrame::FormHeight(int rows) const {
    return FList->ItemHeight() * rows + 2 * kPadding + kFormOutline;
}

void TListFrame::FitForm(int maxHeight) {
    FForm.resize(FForm.width(), std::min(FormHeight(std::max(FList->ItemCount(), 1)), maxHeight));
}
