// The cursor tracks of the open movie, where undo finds them again by index. It belongs to the main thread.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class TCursorsReader;

class TCursorsCollection {
public:
    static constexpr int kNone = -1;

    /// A new index at every call; `kNone` for a missing or damaged file. A recording is often cut into many clips, so
    /// a file is read again only when it has changed.
    int Load(const QString& fileName);
    /// Null for an index outside the list.
    std::shared_ptr<const TCursorsReader> At(int index) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    /// For a new or an opened movie. A clip that outlives this, as those of the library do, keeps its track.
    void Clear() { FItems.clear(); }

private:
    struct TItem {
        std::shared_ptr<const TCursorsReader> Reader;
        QDateTime Modified;
    };

    std::vector<TItem> FItems;
};

TCursorsCollection& CursorsCollection();
