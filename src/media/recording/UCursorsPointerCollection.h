// The distinct pointer pictures of one cursor track, in the order of their first appearance.
#pragma once

#include <vector>

#include "media/recording/UCursorsPointer.h"

class TCursorsPointerCollection {
public:
    const std::vector<TCursorsPointer>& Items() const { return FItems; }

    /// -1 when no stored pointer has that hot spot and those pixels.
    int Find(const TCursorsPointer& pointer) const;
    /// The index of that pointer, which is stored unless it already is.
    int Push(int hotspotX, int hotspotY, const QImage& image);

    /// Throws `EDocumentError`.
    void Open(const TArray& array);
    TArray Save() const;

    bool operator==(const TCursorsPointerCollection&) const = default;

private:
    std::vector<TCursorsPointer> FItems;
};
