#include "editor/views/popups/timeline/UPopupTimelineTransition.h"

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/lists/UVListBox.h"
#include "editor/views/panels/frames/UTransitionFrames.h"
#include "editor/views/popups/UVConfirmation.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVConfig.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/items/UVVisualContent.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "resources/UGlyphs.h"

namespace {

bool OppositeFollows() {
    return editor::VConfig().TransitionOpposite;
}

bool IsIn(const TVTransition& transition) {
    return transition.Direction() == directionIn;
}

}  // namespace

TPopupTimelineTransition::TPopupTimelineTransition(TVForm& form, TVTimeline& timeline)
    : TPopupTimelineTransition(form, timeline, *timeline.Group()->Selection().Transition()) {}

TPopupTimelineTransition::TPopupTimelineTransition(TVForm& form, TVTimeline& timeline, TVTransition& transition)
    : TPopupTimelineAnimation(form, timeline, transition.Media(), IsIn(transition) ? kEasesOut : kEasesIn,
                              transition.Ease, transition.AbsoluteA(), transition.AbsoluteB()),
      FTransition(transition) {
    btnEase.OnClose = [this](QWidget&) {
        UpdateOpposite([this](TVTransition& opposite) { opposite.Ease = FTransition.Ease; });
    };
    AddApplyToAll();
    AddToggle("btnOpposite", kGlyphLink, "Use the same settings for the opposite transition", OppositeFollows(),
              [this](bool opposite) { SetOpposite(opposite); });
    AddProperties();
    AddStyles();
}

void TPopupTimelineTransition::AddApplyToAll() {
    btApplyToAll = &AddButton("btApplyToAll", kGlyphSwapHorizontal, ApplyToAllHint(), [this] { ApplyToAll(); });
    cnfApplyToAllSameType = new TVConfirmation(nullptr, "cnfApplyToAllSameType");
    AddToRow(*cnfApplyToAllSameType, {});
    cnfApplyToAllSameType->hide();
    cnfApplyToAllSameType->OnCompleted = [this] {
        cnfApplyToAllSameType->hide();
        btApplyToAll->show();
    };
}

void TPopupTimelineTransition::AddProperties() {
    TVFormButton& btnProperties = AddDropDown("btnProperties", kGlyphProperties, "Properties", placeRight);
    btnProperties.setEnabled(FTransition.Style().HasProperties());
    btnProperties.OnDropDown = [this](TVForm& dropDown) { ShowProperties(FTransition.Style(), dropDown); };
    btnProperties.OnClose = [this](QWidget&) {
        UpdateOpposite([this](TVTransition& opposite) { opposite.Style().Assign(FTransition.Style()); });
    };
}

void TPopupTimelineTransition::AddStyles() {
    TVListBox& lsbNames = AddList("lsbNames");
    lsbNames.SetItems(FTransition.Collection().StyleNames());
    lsbNames.SetItemIndex(FTransition.StyleIndex());
    lsbNames.OnSelect = [this](int index) { SelectStyle(index); };
}

void TPopupTimelineTransition::SelectStyle(int index) {
    Close();
    VHistory().Push();
    FTransition.SetStyleIndex(index);
    if (OppositeFollows()) FTransition.Opposite().AssignStyle(FTransition);
    Broadcast(messagePlaySelectedTransition);
}

void TPopupTimelineTransition::ApplyToAll() {
    const int toSame = IsIn(FTransition) ? kApplyTransitionIn : kApplyTransitionOut;
    const int toBoth = IsIn(FTransition) ? kApplyTransitionInToBoth : kApplyTransitionOutToBoth;
    VHistory().Push();
    FTransition.Media().ApplyToAll(OppositeFollows() ? toBoth : toSame, applyToMovie);
    btApplyToAll->hide();
    cnfApplyToAllSameType->show();
    cnfApplyToAllSameType->Confirm();
}

void TPopupTimelineTransition::SetOpposite(bool opposite) {
    editor::VConfig().TransitionOpposite = opposite;
    btApplyToAll->SetHint(ApplyToAllHint());
    UpdateOpposite([this](TVTransition& other) { other.AssignStyle(FTransition); });
}

void TPopupTimelineTransition::UpdateOpposite(const std::function<void(TVTransition&)>& change) {
    if (IsOrphaned() || !OppositeFollows()) return;
    VHistory().Push();
    change(FTransition.Opposite());
}

QString TPopupTimelineTransition::ApplyToAllHint() const {
    const char* direction = OppositeFollows() ? "in + out" : IsIn(FTransition) ? "in" : "out";
    return QString("Apply Transition '%1' to all %2s").arg(direction, FTransition.Media().DefaultTitle());
}
