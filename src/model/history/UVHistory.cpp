#include "model/history/UVHistory.h"

#include "foundation/bus/UUtilsBroadcast.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVEnvironmentVariables.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UProcessWide.h"
#include "platform/base/UScope.h"
#include "platform/document/UCompressor.h"
#include "platform/document/UJson.h"

namespace {

// Every click on an item takes a snapshot.
constexpr int kFastestCompression = 1;

// The text of a large movie is some megabytes: compressed a piece at a time, it is never written out of the cache.
QByteArray TakeSnapshot() {
    const TScopedValue realPaths(VEnvironmentVariables().Macros, TPathMacros::None);
    TCompressor compressor(kFastestCompression);
    VMovie().Root().SaveJson([&](QByteArrayView piece) { compressor.Add(piece); });
    return compressor.Finish();
}

void ShowSnapshot(const QByteArray& snapshot) {
    const TScopedValue realPaths(VEnvironmentVariables().Macros, TPathMacros::None);
    TVGroup& root = VMovie().Root();
    root.Bookmarks().Init();
    root.ReopenJson(qUncompress(snapshot), false);
}

}  // namespace

TVHistory& VHistory() {
    return ProcessWide<TVHistory>(TTeardown::Editing);
}

bool TVHistory::CanUndo() const {
    // At the first snapshot only an edit since then can be undone. Menus ask as they open, which is seldom enough.
    return FItemIndex > 0 || (FItemIndex == 0 && TakeSnapshot() != FUnedited);
}

void TVHistory::Clear() {
    *this = {};
    Broadcast(messageHistoryReset);
}

void TVHistory::Push() {
    VMovie().SetModified();
    Store(TakeSnapshot());
}

void TVHistory::PushBeforeDrag() {
    Store(TakeSnapshot());
}

void TVHistory::PushIfEdited() {
    if (const TSnapshot display = TakeSnapshot(); display != FUnedited) Store(display);
}

void TVHistory::Store(const TSnapshot& display) {
    const bool edited = display != FUnedited;
    if (!edited && !CanRedo()) return;

    FItems.resize(FItemIndex + 1);
    if (edited) {
        FItems.push_back(FUnedited = display);
        if (Count() > kMax) FItems.pop_front();
        FItemIndex = Count() - 1;
    }
    Broadcast(messageHistoryPush);
}

void TVHistory::Undo() {
    if (FItemIndex < 0) return;
    // As `CanUndo` and `PushIfEdited` would have it, with the display taken once for both.
    if (const TSnapshot display = TakeSnapshot(); display != FUnedited) {
        Store(display);
    } else if (FItemIndex == 0) {
        return;
    }
    Restore(FItemIndex - 1);
}

void TVHistory::Redo() {
    Restore(FItemIndex + 1);
}

void TVHistory::SetItemIndex(int index) {
    index = Clamp(index, 0, Count() - 1);
    if (index != FItemIndex) Restore(index);
}

void TVHistory::Restore(int index) {
    if (index < 0 || index >= Count()) return;

    ShowSnapshot(FItems[index]);
    FItemIndex = index;
    FUnedited = TakeSnapshot();
    VMovie().SetModified();
    Broadcast(messageHistoryRestore);
}
