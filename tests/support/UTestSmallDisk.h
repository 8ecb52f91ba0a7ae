// A folder on a disk of little room, to see what the writes that run out of it do.
#pragma once

#include <QString>
#include <optional>

#include "support/UTestFullDisk.h"

/// Gives `folder`, which it makes, a disk of its own for as long as it lives, when the process may mount one (as
/// root): a small file system in memory, mounted in a mount table private to this thread and the threads that it
/// starts afterwards, so that nothing is left mounted when the test dies. Otherwise the folder stays on its disk and
/// `Fill` limits the size of every file instead, so that a test runs either way.
class [[nodiscard]] TSmallDisk {
public:
    /// Takes the room of the disk for as long as it lives.
    class [[nodiscard]] TFilling {
    public:
        ~TFilling();
        TFilling(const TFilling&) = delete;
        TFilling& operator=(const TFilling&) = delete;

    private:
        friend class TSmallDisk;
        TFilling(const TSmallDisk& disk, long room);

        QString FFiller;
        std::optional<TFullDisk> FLimit;
    };

    explicit TSmallDisk(const QString& folder);
    ~TSmallDisk();
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    /// Whether the folder has a disk of its own.
    bool IsMounted() const { return FIsMounted; }
    /// What a write that finds no room gives as its reason.
    QString FullReason() const;
    /// Leaves `room` bytes of the disk free, a page less at most. Without a disk of its own, no file grows beyond
    /// `room` bytes instead.
    TFilling Fill(long room) const { return TFilling(*this, room); }

private:
    QString FFolder;
    bool FIsMounted = false;
};
