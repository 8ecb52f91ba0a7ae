#include "editor/shell/library/UVDirectoryMonitor.h"

namespace {

bool Has(TVActionsToWatch actions, TVActionToWatch action) {
    return actions & (1 << action);
}

std::uint8_t ChangesOf(TVActionsToWatch actions) {
    std::uint8_t changes = 0;
    if (Has(actions, awChangeFileName) || Has(actions, awChangeCreation)) changes |= changeNames;
    if (Has(actions, awChangeDirName) || Has(actions, awChangeCreation)) changes |= changeFolderNames;
    if (Has(actions, awChangeAttributes) || Has(actions, awChangeSecurity)) changes |= changeAttributes;
    if (Has(actions, awChangeSize) || Has(actions, awChangeLastWrite)) changes |= changeContents;
    if (Has(actions, awChangeLastAccess)) changes |= changeAccess;
    return changes;
}

TVDirectoryMonitorAction ActionOf(TFolderChange change) {
    return static_cast<TVDirectoryMonitorAction>(change);
}

}  // namespace

TVDirectoryMonitor::~TVDirectoryMonitor() {
    OnChange = nullptr;
    Stop();
}

void TVDirectoryMonitor::SetDirectory(const QString& directory) {
    if (directory == FDirectory) return;
    FDirectory = directory;
    Restart();
}

void TVDirectoryMonitor::SetActions(TVActionsToWatch actions) {
    if (actions == FActions) return;
    FActions = actions;
    Restart();
}

void TVDirectoryMonitor::SetSubdirectories(bool subdirectories) {
    if (subdirectories == FSubdirectories) return;
    FSubdirectories = subdirectories;
    Restart();
}

void TVDirectoryMonitor::SetActive(bool active) {
    FWorkerThread.reset();
    FActive = active;
    if (!active) return;
    FWorkerThread = std::make_unique<TFolderWatch>(
        FDirectory, FSubdirectories, ChangesOf(FActions),
        [this](TFolderChange change, const QString& path) { OnChange(ActionOf(change), path); });
}

void TVDirectoryMonitor::Restart() {
    if (FActive) Start();
}
