// Watching a folder, and optionally every folder below it, for entries that come, go, change or are renamed.
//
// One thread waits on the kernel's notifications and hands each change, in order, to the main thread.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

/// What happened to an entry.
enum class TFolderChange : std::uint8_t { Unknown, Added, Removed, Modified, RenamedOldName, RenamedNewName };

/// Which changes to report.
enum TFolderChanges : std::uint8_t {
    changeNames = 1 << 0,        ///< Files made, deleted or renamed.
    changeFolderNames = 1 << 1,  ///< Folders made, deleted or renamed.
    changeAttributes = 1 << 2,
    changeContents = 1 << 3,  ///< A file closed after it was written.
    changeAccess = 1 << 4,
};

class TFolderWatch {
public:
    /// The path is the folder's followed by the entry's relative name. `Unknown` with the folder's own path means
    /// that changes were lost, as when the kernel's queue overflowed: the whole folder is to be read again.
    using TListener = std::function<void(TFolderChange change, const QString& path)>;

    /// Starts watching at once. A folder that cannot be watched reports nothing. The watch ends by itself when the
    /// folder is deleted or moved away.
    TFolderWatch(const QString& folder, bool subfolders, std::uint8_t changes, TListener listener);
    /// Waits for the thread; no change is reported afterwards.
    ~TFolderWatch();
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;

    /// Whether the watch is on: false for a folder that could not be watched, and once the folder has gone.
    bool Watching() const;

private:
    class TWorker;
    std::unique_ptr<TWorker> FWorker;
};
