// Watches a folder of the library and reports every change to it on the main thread, so that its page lists anew.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "platform/base/UEvent.h"
#include "platform/desktop/UFolderWatch.h"

enum TVActionToWatch : std::uint8_t {
    awChangeFileName,
    awChangeDirName,
    awChangeAttributes,
    awChangeSize,
    awChangeLastWrite,
    awChangeLastAccess,
    awChangeCreation,
    awChangeSecurity,
};

/// A set of `TVActionToWatch`, one bit each by ordinal.
using TVActionsToWatch = std::uint8_t;
constexpr TVActionsToWatch kAllActionsToWatch = 0xFF;

constexpr TVActionsToWatch ActionsToWatch(std::initializer_list<TVActionToWatch> actions) {
    TVActionsToWatch set = 0;
    for (const TVActionToWatch action : actions) set |= static_cast<TVActionsToWatch>(1 << action);
    return set;
}

enum TVDirectoryMonitorAction : std::uint8_t {
    daUnknown,
    daFileAdded,
    daFileRemoved,
    daFileModified,
    daFileRenamedOldName,
    daFileRenamedNewName,
};

/// The action, and the full path of the entry; `daUnknown` with the folder's path when changes were lost.
using TVDirectoryChangeEvent = TEvent<TVDirectoryMonitorAction, const QString&>;

class TVDirectoryMonitor {
public:
    TVDirectoryMonitor() = default;
    /// Stops first, so that no change arrives while it is destroyed.
    ~TVDirectoryMonitor();
    TVDirectoryMonitor(const TVDirectoryMonitor&) = delete;
    TVDirectoryMonitor& operator=(const TVDirectoryMonitor&) = delete;

    // Each restarts an active monitor when the value differs.
    const QString& Directory() const { return FDirectory; }
    void SetDirectory(const QString& directory);
    TVActionsToWatch Actions() const { return FActions; }
    void SetActions(TVActionsToWatch actions);
    bool Subdirectories() const { return FSubdirectories; }
    void SetSubdirectories(bool subdirectories);

    /// True from `Start` to `Stop`, also while a folder that cannot be watched reports nothing.
    bool Active() const { return FActive; }
    void SetActive(bool active);
    void Start() { SetActive(true); }
    void Stop() { SetActive(false); }

    TVDirectoryChangeEvent OnChange;

private:
    void Restart();

    QString FDirectory;
    TVActionsToWatch FActions = kAllActionsToWatch;
    bool FSubdirectories = true;
    bool FActive = false;
    std::unique_ptr<TFolderWatch> FWorkerThread;
};
