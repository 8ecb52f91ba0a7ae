#include "editor/views/panels/pickers/UHelperFade.h"

#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "editor/views/panels/UPropParts.h"

namespace {

constexpr QSize kSize(154, 58);
constexpr int kMaxDuration = 5000;

}  // namespace

void THelperFade::Execute(TVForm& form, int duration, std::function<void(int)> setDuration) {
    auto* frame = new THelperFade(form);
    frame->lbDuration->SetCaption(QString::number(duration));
    frame->FSetDuration = std::move(setDuration);
    SizeFormTo(form, kSize);
}

THelperFade::THelperFade(TVForm& form) : TControl(&form, "HelperFade"), lbDuration(new TVLabel(this, "lbDuration")) {
    SetColor(form.Color());
    resize(kSize);
    AddCaption(*this, "Duration", {14, 20});
    lbDuration->SetUnitType("ms");
    lbDuration->Min = 0;
    lbDuration->Max = kMaxDuration;
    lbDuration->SetEditable(true);
    lbDuration->NumbersOnly = true;
    lbDuration->SetLineColor(12615680);
    lbDuration->SetAutoSize(true);
    lbDuration->move(80, 20);
    // The label has clamped the entry already.
    lbDuration->OnEdit = [this] {
        if (FSetDuration) FSetDuration(lbDuration->Caption().toInt());
    };
}
