// Undo and redo, as snapshots of the root group. The canvas, the export settings and the playhead are not undone.
#pragma once

#include <QByteArray>
#include <deque>

class TVHistory {
public:
    /// The oldest snapshots go when there are more.
    static constexpr int kMax = 200;

    int Count() const { return static_cast<int>(FItems.size()); }
    /// The snapshot on display, to which edits may have been added since; -1 while there is none.
    int ItemIndex() const { return FItemIndex; }
    /// Shows the nearest snapshot to `index`, unless that is the one on display.
    void SetItemIndex(int index);

    /// Whether there is a state before the display to go back to. At the first snapshot, that takes a snapshot.
    bool CanUndo() const;
    bool CanRedo() const { return FItemIndex < Count() - 1; }
    bool CanTravel() const { return Count() > 1; }

    void Clear();
    /// Called before every edit: marks the movie modified, drops what could be redone, and stores the display unless
    /// it is stored already.
    void Push();
    /// As `Push`, before what may end changing nothing, as a mere click or a text edit left as it was: whatever then
    /// changes a thing marks the movie modified.
    void PushBeforeDrag();
    /// Stores the display if it was edited since its snapshot. Whoever offers to travel calls this first.
    void PushIfEdited();

    void Undo();
    void Redo();
    /// Rebuilds every item from that snapshot, without opening a media file. Nothing for an index outside the list.
    void Restore(int index);

private:
    /// A compressed document: items are much alike, so a large movie takes some dozens of bytes for each.
    using TSnapshot = QByteArray;

    void Store(const TSnapshot& display);

    std::deque<TSnapshot> FItems;
    int FItemIndex = -1;
    /// The unedited display. Restoring arranges the rows anew, so this can differ from the snapshot it came from.
    TSnapshot FUnedited;
};

TVHistory& VHistory();
