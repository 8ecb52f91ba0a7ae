#include "platform/desktop/UFolderWatch.h"

#include <QDir>
#include <QDirIterator>
#include <array>
#include <atomic>
#include <thread>
#include <unordered_map>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/base/UMainThread.h"

namespace {

// Big enough for many events at once, and aligned as the kernel writes them.
constexpr std::size_t kBufferSize = 64 * 1024;

std::uint32_t MaskOf(std::uint8_t changes) {
    std::uint32_t mask = IN_DELETE_SELF | IN_MOVE_SELF;
    if (changes & (changeNames | changeFolderNames)) mask |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    if (changes & changeAttributes) mask |= IN_ATTRIB;
    if (changes & changeContents) mask |= IN_CLOSE_WRITE;
    if (changes & changeAccess) mask |= IN_ACCESS;
    // New folders must be seen to be watched in turn.
    return mask | IN_CREATE | IN_MOVED_TO;
}

TFolderChange ChangeOf(std::uint32_t mask) {
    if (mask & IN_CREATE) return TFolderChange::Added;
    if (mask & IN_DELETE) return TFolderChange::Removed;
    if (mask & IN_MOVED_FROM) return TFolderChange::RenamedOldName;
    if (mask & IN_MOVED_TO) return TFolderChange::RenamedNewName;
    if (mask & (IN_CLOSE_WRITE | IN_ATTRIB | IN_ACCESS)) return TFolderChange::Modified;
    return TFolderChange::Unknown;
}

/// Whether `changes` asks for this event at all.
bool Wanted(std::uint32_t mask, std::uint8_t changes) {
    const bool isFolder = mask & IN_ISDIR;
    if (mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO)) {
        return changes & (isFolder ? changeFolderNames : changeNames);
    }
    if (mask & IN_ATTRIB) return changes & changeAttributes;
    if (mask & IN_CLOSE_WRITE) return changes & changeContents;
    if (mask & IN_ACCESS) return changes & changeAccess;
    return false;
}

}  // namespace

class TFolderWatch::TWorker {
public:
    TWorker(const QString& folder, bool subfolders, std::uint8_t changes, TListener listener)
        : FFolder(QDir::cleanPath(folder)),
          FSubfolders(subfolders),
          FChanges(changes),
          FMask(MaskOf(changes)),
          FListener(std::move(listener)),
          FNotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          FWake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (FNotify < 0 || FWake < 0 || !Watch(FFolder)) return;
        if (FSubfolders) WatchBelow(FFolder);
        FWatching = true;
        FThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~TWorker() {
        if (FThread.joinable()) {
            FThread.request_stop();
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(FWake, &one, sizeof one);
            FThread.join();
        }
        // The thread is gone before its handles close.
        if (FNotify >= 0) close(FNotify);
        if (FWake >= 0) close(FWake);
    }

    bool Watching() const { return FWatching; }

private:
    bool Watch(const QString& folder) {
        const int id = inotify_add_watch(FNotify, QFile::encodeName(folder).constData(), FMask | IN_ONLYDIR);
        if (id < 0) return false;
        FFolders[id] = folder;
        return true;
    }

    void WatchBelow(const QString& folder) {
        QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (below.hasNext()) Watch(below.next());
    }

    void Run(const std::stop_token& stop) {
        // Memory from the heap is aligned for any event.
        std::vector<char> buffer(kBufferSize);
        while (!stop.stop_requested() && FWatching) {
            std::array<pollfd, 2> waits{{{FNotify, POLLIN, 0}, {FWake, POLLIN, 0}}};
            if (poll(waits.data(), waits.size(), -1) < 0) continue;
            if (waits[1].revents) break;
            const ssize_t length = read(FNotify, buffer.data(), buffer.size());
            if (length <= 0) continue;
            for (ssize_t at = 0; at < length && !stop.stop_requested();) {
                const auto& event = *reinterpret_cast<const inotify_event*>(buffer.data() + at);
                Handle(event);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            }
        }
    }

    void Handle(const inotify_event& event) {
        if (event.mask & IN_Q_OVERFLOW) return Report(TFolderChange::Unknown, FFolder);
        const auto folder = FFolders.find(event.wd);
        if (folder == FFolders.end()) return;
        if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
            // The watched folder itself has gone: the watch ends, without a spin.
            if (folder->second == FFolder) FWatching = false;
            return;
        }
        if (event.mask & IN_IGNORED) {
            FFolders.erase(folder);
            return;
        }
        const QString path = folder->second + '/' + QFile::decodeName(event.name);
        const bool isNewFolder = (event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO));
        if (isNewFolder && FSubfolders && Watch(path)) WatchBelow(path);
        if (Wanted(event.mask, FChanges)) Report(ChangeOf(event.mask), path);
    }

    void Report(TFolderChange change, const QString& path) {
        FInbox.Post([listener = FListener, change, path] { listener(change, path); });
    }

    const QString FFolder;
    const bool FSubfolders;
    const std::uint8_t FChanges;
    const std::uint32_t FMask;
    const TListener FListener;
    const int FNotify;
    const int FWake;
    /// The folders watched, by the kernel's number; only the thread touches it once it runs.
    std::unordered_map<int, QString> FFolders;
    std::atomic<bool> FWatching = false;
    TMainThreadInbox FInbox;
    std::jthread FThread;
};

TFolderWatch::TFolderWatch(const QString& folder, bool subfolders, std::uint8_t changes, TListener listener)
    : FWorker(std::make_unique<TWorker>(folder, subfolders, changes, std::move(listener))) {}

TFolderWatch::~TFolderWatch() = default;

bool TFolderWatch::Watching() const {
    return FWorker->Watching();
}
