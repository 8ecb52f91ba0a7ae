#include "editor/views/timeline/UVTimelineCommands.h"

#include <QFileDialog>

#include "contents/clips/UVImage.h"
#include "contents/clips/UVVideoContent.h"
#include "controls/dialogs/UVMessageBox.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/math/UUtilsMath.h"
#include "foundation/settings/UVApp.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/items/UVPoseChange.h"
#include "model/selection/UVClipboard.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UFiles.h"

namespace {

/// How far a duplicate lies from its source on the canvas, each way.
constexpr float kDuplicateShift = 10;

void ShowError(const QString& message) {
    TVMessageBox::Execute(message, TMessageType::Error);
}

/// Empty when the user cancels.
QString AskLibraryFileName(QWidget& window, const QString& folder) {
    QFileDialog dialog(&window, QStringLiteral("Save to Library"), folder, QStringLiteral("PXQ LIB Files (*.qpx-lib)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("qpx-lib"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

bool TVTimelineCommands::CanSplit() const {
    const TVMedia* item = SelectedMedia();
    return item && item->CanSplit();
}

void TVTimelineCommands::GoTo(float time) {
    Broadcast(&FView, messageEndSketching);
    FView.SetPlayhead(time);
    FView.BringPlayheadInSight();
}

void TVTimelineCommands::GoToEnd() {
    // An empty sketch goes as it ends, and may have been the last item.
    Broadcast(&FView, messageEndSketching);
    FView.Stop();
    if (FView.Group()) GoTo(FView.Group()->ChildrenDuration());
}

void TVTimelineCommands::Split() {
    if (!SettledGroup() || !CanSplit()) return;
    VHistory().Push();
    SelectedMedia()->Split().Animate();
    Rearrange(true);
}

// A still that cannot be saved changes nothing, so it takes no undo step either.
void TVTimelineCommands::Shot() {
    if (!SettledGroup() || !CanShot()) return;
    TVVideoContent& video = *VideoUnderPlayhead();
    TVImage* shot = video.Shot([] { VHistory().Push(); });
    if (!shot) return ShowError(video.LastError());
    Rearrange(true, {shot});
}

void TVTimelineCommands::Freeze() {
    if (!SettledGroup() || !CanFreeze()) return;
    TVVideoContent& video = *VideoUnderPlayhead();
    TVImage* still = video.Freeze([] { VHistory().Push(); });
    if (!still) return ShowError(video.LastError());
    still->Animate();
    Rearrange(true, {still});
}

void TVTimelineCommands::SelectAll() {
    if (!FView.Group()) return;
    FView.Group()->SelectAll();
    FView.update();
    Broadcast(&FView, messageUpdateProperties);
}

void TVTimelineCommands::Paste() {
    TVGroup* group = SettledGroup();
    // A cut group cannot come into itself, and a paste that brings nothing takes no undo step either.
    if (!group || !group->CanPaste()) return;
    VHistory().Push();
    group->Paste();
    Rearrange(false, group->Selection().Medias());
}

void TVTimelineCommands::Delete() {
    const TVGroup* group = SettledGroup();
    if (!group || (group->Selection().Medias().empty() && group->Selection().Actions().empty())) return;
    VHistory().Push();
    // Without their actions the items that stay may have another pose at the playhead.
    const TVPoseChanges changes(group->Selection());
    group->Selection().DeleteActions();
    group->Selection().DeleteMedias();
    Rearrange(false);
    changes.Announce();
}

void TVTimelineCommands::Duplicate() {
    TVMedia* source = SettledGroup() ? SelectedMedia() : nullptr;
    if (!source) return;
    VHistory().Push();
    source->SetSelected(false);
    TVMedia& copy = source->Duplicate();
    copy.SetSelected(true);
    auto* content = dynamic_cast<TVActionContent*>(&copy);
    if (content && content->Actions().Items().IsEmpty()) content->Translate(kDuplicateShift, kDuplicateShift);
    copy.SetY(kUnplacedAbove);
    copy.TryPlaceOnMedian();
    Rearrange(false, {&copy});
}

void TVTimelineCommands::GroupSelection() {
    TVGroup* group = SettledGroup();
    if (!group || group->Selection().Medias().size() < 2) return;
    VHistory().Push();
    if (TVGroup* made = group->GroupSelection()) Rearrange(false, {made});
}

void TVTimelineCommands::Ungroup() {
    auto* group = SettledGroup() ? dynamic_cast<TVGroup*>(SelectedMedia()) : nullptr;
    if (!group) return;
    VHistory().Push();
    group->Ungroup();
    // Its items are selected in its place.
    Rearrange(false, FView.Group()->Selection().Medias());
}

void TVTimelineCommands::DeleteActions() {
    const TVGroup* group = SettledGroup();
    if (!group || group->Selection().Actions().empty()) return;
    const TVAction* onlyAction = group->Selection().Action();
    DeleteActionsOf(onlyAction ? &onlyAction->Media() : nullptr, [group] { group->Selection().DeleteActions(); });
}

void TVTimelineCommands::DeleteAllActions() {
    const TVGroup* group = SettledGroup();
    if (!group || !group->Selection().Action()) return;
    TVActionContent& item = group->Selection().Action()->Media();
    DeleteActionsOf(&item, [&item] { item.Actions().Clear(); });
}

void TVTimelineCommands::SaveToLibrary() {
    if (!SettledGroup() || FView.Group()->Selection().Medias().empty()) return;
    const QString folder = VApp().DirLibraryUserDefined();
    if (QString error; !Attempt(error, [&] { CreateFolder(folder); })) return ShowError(error);

    const QString fileName = AskLibraryFileName(*FView.window(), folder);
    if (fileName.isEmpty() || !FView.Group()) return;
    TVSelection& selection = FView.Group()->Selection();
    if (!selection.Save(fileName) && !selection.LastError().isEmpty()) ShowError(selection.LastError());
}

TVMedia* TVTimelineCommands::SelectedMedia() const {
    return FView.Group() ? FView.Group()->Selection().Media() : nullptr;
}

TVVideoContent* TVTimelineCommands::VideoUnderPlayhead() const {
    auto* video = dynamic_cast<TVVideoContent*>(SelectedMedia());
    return video && InRangeInclusive(FView.Playhead(), video->A(), video->B()) ? video : nullptr;
}

// The end of a playback can move the playhead and change the selection, so a command looks at them only afterwards.
TVGroup* TVTimelineCommands::SettledGroup() {
    FView.Settle();
    return FView.Group();
}

void TVTimelineCommands::ToClipboard(bool cut) {
    if (!FView.Group()) return;
    const std::vector<TVMedia*>& items = FView.Group()->Selection().Medias();
    if (!items.empty()) VClipboard().AddRange(items, cut);
}

void TVTimelineCommands::Rearrange(bool animate, const std::vector<TVMedia*>& added) {
    FView.Arrange(animate);
    FView.BringRowsInSight(added);
    Broadcast(&FView, messageUpdateProperties);
}

void TVTimelineCommands::DeleteActionsOf(TVActionContent* item, const std::function<void()>& remove) {
    VHistory().Push();
    // Without their actions the items may have another pose at the playhead.
    const TVPoseChanges changes(FView.Group()->Selection());
    remove();
    if (item) item->SetSelected(true);
    FView.update();
    Broadcast(&FView, messageActionContentActionDeleted);
    changes.Announce();
}
