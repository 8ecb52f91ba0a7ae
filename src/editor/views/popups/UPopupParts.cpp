#include "editor/views/popups/UPopupParts.h"

#include "controls/buttons/UVButton.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/history/UVHistory.h"
#include "model/items/UVMedia.h"
#include "model/selection/UVClipboard.h"

namespace {

struct TItemFlag {
    const char* Name;
    const char* Hint;
    QChar UpGlyph;
    QChar DownGlyph;
    bool (*IsDown)(const TVMedia*);
    void (*SetDown)(TVMedia&, bool);
};

void ShowFlag(TVButton& button, const TItemFlag& flag, const std::vector<TVMedia*>& items) {
    const auto count = std::ranges::count_if(items, flag.IsDown);
    button.SetDown(count > 0 && count == std::ssize(items));
    button.SetCaption(count == 0 ? flag.UpGlyph : button.Down() ? flag.DownGlyph : kGlyphMixed);
}

void AddFlagButton(TPopupFrame& frame, const TItemFlag& flag, const std::vector<TVMedia*>& items) {
    for (const TVMedia* item : items) frame.CloseWith(*item);
    TVButton& button = frame.AddToggle(flag.Name, flag.UpGlyph, flag.Hint, false, {});
    ShowFlag(button, flag, items);
    button.OnClick = [&button, flag, items] {
        VHistory().Push();
        for (TVMedia* item : items) flag.SetDown(*item, button.Down());
        ShowFlag(button, flag, items);
        Broadcast(messageUpdateTimelineAndSurface);
    };
}

}  // namespace

TEvent<> TimelineCommand(void (TVTimelineCommands::*command)()) {
    return [command] { (VTimeline().Commands().*command)(); };
}

std::vector<TPopupCommand> CanvasCommands(TEvent<> selectAll) {
    const auto undo = [] {
        VTimeline().Stop();
        VHistory().Undo();
    };
    return {{"Undo", undo, VHistory().CanUndo()},
            {"Select all", std::move(selectAll)},
            {"Paste", TimelineCommand(&TVTimelineCommands::Paste), !VClipboard().Empty()}};
}

std::vector<TPopupCommand> SelectionCommands() {
    return {{"Cut", TimelineCommand(&TVTimelineCommands::Cut)},
            {"Copy", TimelineCommand(&TVTimelineCommands::Copy)},
            {"Delete", TimelineCommand(&TVTimelineCommands::Delete)}};
}

std::vector<TPopupCommand> ItemCommands() {
    std::vector<TPopupCommand> commands = SelectionCommands();
    commands.push_back({"Duplicate", TimelineCommand(&TVTimelineCommands::Duplicate)});
    return commands;
}

void AddLockButton(TPopupFrame& frame, const std::vector<TVMedia*>& items) {
    const auto isLocked = [](const TVMedia* item) { return item->Locked(); };
    const auto setLocked = [](TVMedia& item, bool locked) { item.SetLocked(locked); };
    AddFlagButton(frame, {"btLock", "Lock", kGlyphUnlocked, kGlyphLocked, isLocked, setLocked}, items);
}

void AddVisibleButton(TPopupFrame& frame, const std::vector<TVMedia*>& items) {
    const auto isHidden = [](const TVMedia* item) { return !item->Visible(); };
    const auto setHidden = [](TVMedia& item, bool hidden) { item.SetVisible(!hidden); };
    AddFlagButton(frame, {"btVisible", "Visible", kGlyphVisible, kGlyphHidden, isHidden, setHidden}, items);
}
