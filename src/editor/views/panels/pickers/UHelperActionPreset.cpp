#include "editor/views/panels/pickers/UHelperActionPreset.h"

#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"
#include "foundation/bus/UUtilsBroadcast.h"
#include "model/boxes/UVBoxScaleContent.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UObserver.h"

namespace {

constexpr int kWidth = 133;
// What Scale up and Scale down add to the scale, as a part of it.
constexpr float kScaleStep = 0.25f;

/// The pose that the last action, or the item before it has any, ends in.
TVBasic LastPose(const TVActionContent& item) {
    const auto& actions = item.Actions().Items();
    return actions.IsEmpty() ? item.StoredBasic() : actions.Last()->Data;
}

void AddScaled(TVActionContent& item, float step) {
    TVBasic pose = LastPose(item);
    TVAction* action = item.Actions().Add();
    if (!action) return;
    pose.Scale = Clamp(pose.Scale + pose.Scale * step, TVBoxScaleContent::kMinScale, TVBoxScaleContent::kMaxScale);
    action->Data = pose;
}

}  // namespace

void ApplyActionPreset(TVActionContent& item, TActionPreset preset) {
    const auto& actions = item.Actions().Items();
    switch (preset) {
        case TActionPreset::Restore: {
            if (actions.IsEmpty()) return;
            // Back to the pose of before the last action.
            const TVBasic pose = actions.Count() == 1 ? item.StoredBasic() : actions[actions.Count() - 2]->Data;
            if (TVAction* action = item.Actions().Add()) action->Data = pose;
            return;
        }
        case TActionPreset::ScaleUp: return AddScaled(item, kScaleStep);
        case TActionPreset::ScaleDown: return AddScaled(item, -kScaleStep);
        case TActionPreset::CenterAndFit: {
            TVAction* action = item.Actions().Add();
            if (!action) return;
            action->Data.Init();
            if (auto* box = dynamic_cast<TVBoxScaleContent*>(&item)) {
                box->ScaleTo(static_cast<float>(VMovie().Width()), static_cast<float>(VMovie().Height()));
            }
            return;
        }
    }
}

void THelperActionPreset::Execute(TVForm& form, TVActionContent& item, std::function<void()> updated) {
    new THelperActionPreset(form, item, std::move(updated));
}

THelperActionPreset::THelperActionPreset(TVForm& form, TVActionContent& item, std::function<void()> updated)
    : TListPicker(form, kWidth) {
    setObjectName("HelperActionPreset");
    SetColor(kWhite);
    lsbPreset->SetColor(16250871);
    lsbPreset->SetItemPadding({10, 6, 10, 6});
    lsbPreset->SetSelectedColor(12615680);
    lsbPreset->SetSelectedFontColor(kWhite);

    QStringList rows{"Restore", "Scale up", "Scale down"};
    if (dynamic_cast<TVBoxScaleContent*>(&item)) rows << "Center and fit";
    Offer(rows, TVListBox::kNoItem, [target = TObserver<TVActionContent>(&item), updated](int index) {
        if (!target) return;
        VHistory().Push();
        ApplyActionPreset(*target, static_cast<TActionPreset>(index));
        if (updated) updated();
        Broadcast(messageUpdateTimelineAndSurface);
    });
}
