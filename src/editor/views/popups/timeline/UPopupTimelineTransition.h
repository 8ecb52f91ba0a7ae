// The pop-up of a right click on a transition: its style, ease and settings, and who else gets them.
#pragma once

#include "editor/views/popups/timeline/UPopupTimelineAnimation.h"

class TVConfirmation;

class TPopupTimelineTransition : public TPopupTimelineAnimation {
public:
    /// Exactly one transition must be selected.
    TPopupTimelineTransition(TVForm& form, TVTimeline& timeline);

private:
    TPopupTimelineTransition(TVForm& form, TVTimeline& timeline, TVTransition& transition);

    void AddApplyToAll();
    void AddProperties();
    void AddStyles();
    void SelectStyle(int index);
    void ApplyToAll();
    void SetOpposite(bool opposite);
    /// Changes the item's other transition as an undo step, if that is to follow this one.
    void UpdateOpposite(const std::function<void(TVTransition& opposite)>& change);
    QString ApplyToAllHint() const;

    TVTransition& FTransition;
    TVButton* btApplyToAll = nullptr;
    TVConfirmation* cnfApplyToAllSameType = nullptr;
};
