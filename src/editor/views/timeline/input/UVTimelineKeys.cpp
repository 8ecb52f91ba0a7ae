#include "editor/views/timeline/input/UVTimelineKeys.h"

#include <QKeyEvent>

#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/input/UVTimelineMouse.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVSelection.h"

namespace {

/// With Shift the top row gives other characters, different in every layout, so its keys are known by their place.
std::optional<int> TopRowDigit(const QKeyEvent& event) {
    constexpr quint32 kScanCodeOfOne = 10;
    constexpr quint32 kDigits = 10;
    if (const quint32 place = event.nativeScanCode() - kScanCodeOfOne; place < kDigits) return (place + 1) % kDigits;

    const bool isDigit = event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9;
    if (isDigit && !event.modifiers().testFlag(Qt::KeypadModifier)) return event.key() - Qt::Key_0;
    return {};
}

void ToggleBookmark(TVTimeline& view, int slot) {
    TVBokmarks& bookmarks = view.Group()->Bookmarks();
    bookmarks.SetValues(slot, bookmarks.Values(slot) == view.Playhead() ? TVBokmarks::kEmpty : view.Playhead());
    VMovie().SetModified();
    view.update();
}

void GoToBookmark(TVTimeline& view, int slot) {
    const float time = view.Group()->Bookmarks().Values(slot);
    if (time <= TVBokmarks::kEmpty) return;
    view.SetPlayhead(time);
    view.BringPlayheadInSight();
}

/// Of the one selected item, or with none selected of the group.
void GoToEdge(TVTimeline& view, bool end) {
    const TVSelection& selection = view.Group()->Selection();
    if (const TVMedia* item = selection.Media()) {
        view.Commands().GoTo(end ? item->B() : item->A());
    } else if (selection.Medias().empty()) {
        end ? view.Commands().GoToEnd() : view.Commands().GoToStart();
    }
}

/// A command stops playback, so it runs only where it applies.
bool RunIf(bool applies, TVTimelineCommands& commands, void (TVTimelineCommands::*command)()) {
    if (applies) (commands.*command)();
    return applies;
}

}  // namespace

bool HandleTimelineKey(TVTimeline& view, TVTimelineMouse& mouse, const QKeyEvent& event) {
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    if (const std::optional<int> slot = TopRowDigit(event); slot && ctrl) {
        event.modifiers().testFlag(Qt::ShiftModifier) ? ToggleBookmark(view, *slot) : GoToBookmark(view, *slot);
        return true;
    }

    TVTimelineCommands& commands = view.Commands();
    const TVSelection& selection = view.Group()->Selection();
    const bool isGroupSelected = dynamic_cast<TVGroup*>(selection.Media()) != nullptr;
    switch (event.key()) {
        case Qt::Key_Escape: return mouse.Cancel();
        case Qt::Key_Home:
        case Qt::Key_End: GoToEdge(view, event.key() == Qt::Key_End); return true;
        case Qt::Key_F: return RunIf(commands.CanFreeze(), commands, &TVTimelineCommands::Freeze);
        // Ctrl+S arrives here while saving is disabled.
        case Qt::Key_S: return RunIf(!ctrl && commands.CanSplit(), commands, &TVTimelineCommands::Split);
        case Qt::Key_G:
            return RunIf(ctrl && selection.Medias().size() > 1, commands, &TVTimelineCommands::GroupSelection);
        case Qt::Key_U: return RunIf(ctrl && isGroupSelected, commands, &TVTimelineCommands::Ungroup);
        default: return false;
    }
}
