// The ten numbered times that the user marks on a group's timeline.
#pragma once

#include <array>

#include "platform/document/UDocument.h"

class TVBokmarks {
public:
    static constexpr int kCount = 10;
    /// The value of an empty slot. A slot above it is set.
    static constexpr float kEmpty = -1;

    TVBokmarks() { Init(); }

    void Init() { FValues.fill(kEmpty); }
    /// Whether any slot is set.
    bool Available() const;
    /// A slot outside the ten reads as empty and cannot be set.
    float Values(int index) const { return IsSlot(index) ? FValues[index] : kEmpty; }
    void SetValues(int index, float value);

    /// Slots beyond the array keep their values. Throws `EDocumentError`.
    void Open(const TArray& array);
    TArray Save() const { return {FValues.begin(), FValues.end()}; }
    void Assign(const TVBokmarks& source) { FValues = source.FValues; }

    void Clone() { FCloneValues = FValues; }
    void RestoreClone() { FValues = FCloneValues; }
    float CloneValues(int index) const { return IsSlot(index) ? FCloneValues[index] : kEmpty; }

private:
    using TVBookmarksArray = std::array<float, kCount>;

    static bool IsSlot(int index) { return index >= 0 && index < kCount; }

    TVBookmarksArray FValues;
    TVBookmarksArray FCloneValues = {};
};
