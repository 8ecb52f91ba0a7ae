// Room on the disk that is set aside for a small file which must still fit when a recording has filled the rest.
#pragma once

#include <QTemporaryFile>

#include <fcntl.h>

namespace recorder {

/// Holds the room while it lives, in a file without a name. Where there is none to be had, it holds nothing.
class TDiskReserve {
public:
    TDiskReserve(const QString& dir, int bytes) : FFile(dir + ".reserve") {
        if (FFile.open()) posix_fallocate(FFile.handle(), 0, bytes);
    }

private:
    QTemporaryFile FFile;
};

}  // namespace recorder
