// What the pop-ups of a transition and of an action share: choosing the ease, and playing the span.
#pragma once

#include "controls/popups/UVFormPlacement.h"
#include "editor/views/popups/UPopupFrame.h"
#include "foundation/math/UUtilsEase.h"

class TVActionContent;
class TVButtonPlay;
class TVFormButton;
class TVTimeline;

class TPopupTimelineAnimation : public TPopupFrame {
protected:
    static constexpr TEaseTypes kEasesOut = {ttlinearTween, tteaseOutQuad, tteaseOutExpo};
    static constexpr TEaseTypes kEasesIn = {ttlinearTween, tteaseInQuad, tteaseInExpo};

    /// Starts the row with the two buttons. `ease` belongs to `item`, and the span is in the time of its group.
    TPopupTimelineAnimation(TVForm& form, TVTimeline& timeline, TVActionContent& item, TEaseTypes easeTypes,
                            TEaseType& ease, float a, float b);

    TVFormButton& AddDropDown(const QString& name, QChar glyph, const QString& hint, TVFormPlace place);

    TVFormButton& btnEase;

private:
    void Play(float a, float b);

    TVTimeline& FTimeline;
    TVButtonPlay& btnPlay;
    TVSubscription FProgressSubscription;
};

class TPopupTimelineAction : public TPopupTimelineAnimation {
public:
    /// Exactly one action must be selected.
    TPopupTimelineAction(TVForm& form, TVTimeline& timeline);

private:
    TPopupTimelineAction(TVForm& form, TVTimeline& timeline, TVAction& action);
};
