#include "editor/views/popups/timeline/UPopupTimelineView.h"

#include "controls/buttons/UVButton.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/popups/UPopupParts.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVConfig.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"

TPopupTimelineBookmarks::TPopupTimelineBookmarks(TVForm& form, TVTimeline& timeline)
    : TPopupFrame(form, RowWidth(TVBokmarks::kCount)), FTimeline(timeline) {
    CloseWith(*timeline.Group());
    for (int index = 0; index < TVBokmarks::kCount; ++index) {
        btGoToBookmark.push_back(&AddButton(QString("btGoToBookmark%1").arg(index), QChar('0' + index),
                                            QString("Go to bookmark %1 [CTRL - %1]").arg(index),
                                            [this, index] { GoTo(index); }));
    }
    AddRow();
    for (int index = 0; index < TVBokmarks::kCount; ++index) {
        AddToggle(QString("btToggleBookmark%1").arg(index), kGlyphBookmark,
                  QString("Toggle bookmark %1 [CTRL - SHIFT - %1]").arg(index), IsSet(index),
                  [this, index](bool set) { Toggle(index, set); });
    }
    ShowWhichAreSet();
}

bool TPopupTimelineBookmarks::IsSet(int index) const {
    return FTimeline.Group()->Bookmarks().Values(index) > TVBokmarks::kEmpty;
}

void TPopupTimelineBookmarks::GoTo(int index) {
    if (!IsSet(index)) return;
    Close();
    FTimeline.Commands().GoTo(FTimeline.Group()->Bookmarks().Values(index));
}

void TPopupTimelineBookmarks::Toggle(int index, bool set) {
    VHistory().Push();
    FTimeline.Group()->Bookmarks().SetValues(index, set ? FTimeline.Playhead() : TVBokmarks::kEmpty);
    ShowWhichAreSet();
    Broadcast(messageUpdateTimeline);
}

void TPopupTimelineBookmarks::ShowWhichAreSet() {
    for (int index = 0; index < TVBokmarks::kCount; ++index) {
        btGoToBookmark[index]->SetFont({.Size = 14, .Color = IsSet(index) ? kBlack : kGray, .Bold = IsSet(index)});
    }
}

TPopupTimelineZoom::TPopupTimelineZoom(TVForm& form, TVTimeline& timeline) : TPopupFrame(form, kSliderWidth) {
    TVTrackBar& trkZoom = AddTrackBar("trkZoom", "Zoom", 0, TVTimeline::kMaxZoomLevel, TVTimeline::kDefaultZoomLevel);
    trkZoom.SetPosition(timeline.ZoomLevel());
    trkZoom.OnChange = [&timeline, &trkZoom] { timeline.SetZoomLevel(trkZoom.Position()); };
}

TPopupTimelineCanvas::TPopupTimelineCanvas(TVForm& form, TVTimeline& timeline) : TPopupFrame(form) {
    editor::TVConfig& config = editor::VConfig();
    AddViewSwitches(*this, "Timeline", timeline, config.TimelineSnap, config.TimelineMeasure, messageUpdateTimeline);
    std::vector<TPopupCommand> commands = CanvasCommands(TimelineCommand(&TVTimelineCommands::SelectAll));
    // An undo or a paste changes what the panels show as much as a new selection does.
    for (TPopupCommand& command : commands) {
        command.Run = [run = std::move(command.Run)] {
            run();
            Broadcast(messageUpdateProperties);
        };
    }
    AddMenu(std::move(commands));
}
