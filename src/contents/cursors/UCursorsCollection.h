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
    /// Lets go of a track that no item of the movie refers to, as a library tile's, unless a new movie has taken
    /// its place. No other index moves: the entry goes when it is the last one, and is otherwise left empty.
    void Release(int index, const std::shared_ptr<const TCursorsReader>& reader);

private:
    struct TItem {
        std::shared_ptr<const TCursorsReader> Reader;
        QDateTime Modified;
    };

    std::vector<TItem> FItems;
};

TCursorsCollection& CursorsCollection();
