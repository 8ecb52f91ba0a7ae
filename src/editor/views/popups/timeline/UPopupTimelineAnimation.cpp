#include "editor/views/popups/timeline/UPopupTimelineAnimation.h"

#include "controls/buttons/UVFormButton.h"
#include "controls/transport/UVButtonPlay.h"
#include "editor/views/popups/UHelperEase.h"
#include "editor/views/popups/UPopupParts.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/items/UVPoseChange.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UNumbers.h"

TPopupTimelineAnimation::TPopupTimelineAnimation(TVForm& form, TVTimeline& timeline, TVActionContent& item,
                                                 TEaseTypes easeTypes, TEaseType& ease, float a, float b)
    : TPopupFrame(form),
      btnEase(AddDropDown("btnEase", kGlyphEase, "Ease", placeLeft)),
      FTimeline(timeline),
      btnPlay(*new TVButtonPlay(nullptr, "btnPlay")),
      FProgressSubscription([this](const TVSender& sender, TVMessage message) {
          if (message == messagePlayheadMoved) btnPlay.SetProgress(sender.Number());
      }) {
    CloseWith(item);
    btnEase.OnDropDown = [easeTypes, &ease, &item](TVForm& dropDown) {
        THelperEase::Execute(dropDown).SetParams(easeTypes, ease, [&ease, &item](TEaseType chosen) {
            VHistory().Push();
            // While the playhead is inside an action, its ease decides the pose there.
            const TVPoseChange change(item);
            ease = chosen;
            change.Announce();
            Broadcast(messageUpdateSurface);
        });
    };

    AddToRow(btnPlay, "Play");
    btnPlay.SetHoverContrast(kHoverContrast);
    btnPlay.SetArcColor(kSelectionColor);
    btnPlay.SetProgressMin(Round(a));
    btnPlay.SetProgressMax(Round(b));
    btnPlay.OnStart = [this, a, b] { Play(a, b); };
    btnPlay.OnStop = [&timeline] { timeline.Stop(); };
}

TVFormButton& TPopupTimelineAnimation::AddDropDown(const QString& name, QChar glyph, const QString& hint,
                                                   TVFormPlace place) {
    TVFormButton& button = *new TVFormButton(nullptr, name);
    AddToRow(button, hint);
    button.SetCaption(glyph);
    button.SetHoverContrast(kHoverContrast);
    button.FormPlace = place;
    return button;
}

void TPopupTimelineAnimation::Play(float a, float b) {
    if (FTimeline.Playing()) return;
    FTimeline.Play(a, b, false, true, [button = QPointer(&btnPlay)] {
        if (button) button->SetPlaying(false);
    });
}

TPopupTimelineAction::TPopupTimelineAction(TVForm& form, TVTimeline& timeline)
    : TPopupTimelineAction(form, timeline, *timeline.Group()->Selection().Action()) {}

TPopupTimelineAction::TPopupTimelineAction(TVForm& form, TVTimeline& timeline, TVAction& action)
    : TPopupTimelineAnimation(form, timeline, action.Media(), kEasesOut, action.Ease, action.AbsoluteA(),
                              action.AbsoluteB()) {
    std::vector<TPopupCommand> commands = {{"Delete action", TimelineCommand(&TVTimelineCommands::DeleteActions)}};
    if (action.Collection().Items().Count() > 1) {
        commands.push_back({"Delete all actions", TimelineCommand(&TVTimelineCommands::DeleteAllActions)});
    }
    AddMenu(std::move(commands));
}
