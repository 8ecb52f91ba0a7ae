#include "support/UTestSmallDisk.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Room for a few small exports and the work files that replace them.
constexpr char kOptions[] = "size=1m,mode=0755";
constexpr long kFillBlock = 64 * 1024;

}  // namespace

TSmallDisk::TSmallDisk(const QString& folder) : FFolder(folder) {
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder);
    // Private first: a mount in a table that shares its changes would show in the machine's own.
    FIsMounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, kOptions) == 0;
}

TSmallDisk::~TSmallDisk() {
    if (FIsMounted) umount2(QFile::encodeName(FFolder).constData(), MNT_DETACH);
}

QString TSmallDisk::FullReason() const {
    return qt_error_string(FIsMounted ? ENOSPC : EFBIG);
}

TSmallDisk::TFilling::TFilling(const TSmallDisk& disk, long room) {
    if (!disk.IsMounted()) {
        FLimit.emplace(room);
        return;
    }
    FFiller = QDir(disk.FFolder).filePath("filler");
    const int handle = open(QFile::encodeName(FFiller).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::vector<char> block(kFillBlock, 'x');
    off_t size = 0;
    for (ssize_t written = 0; handle >= 0 && (written = write(handle, block.data(), block.size())) > 0;)
        size += written;
    if (handle >= 0) {
        // A memory file system frees the pages that a shorter file no longer reaches.
        if (ftruncate(handle, std::max<off_t>(0, size - room)) != 0) ADD_FAILURE();
        close(handle);
    }
}

TSmallDisk::TFilling::~TFilling() {
    if (!FFiller.isEmpty()) QFile::remove(FFiller);
}
