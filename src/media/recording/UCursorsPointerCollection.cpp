#include "media/recording/UCursorsPointerCollection.h"

#include <algorithm>

int TCursorsPointerCollection::Find(const TCursorsPointer& pointer) const {
    const auto found = std::ranges::find(FItems, pointer);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

int TCursorsPointerCollection::Push(int hotspotX, int hotspotY, const QImage& image) {
    TCursorsPointer pointer;
    pointer.SetParams(hotspotX, hotspotY, image);
    if (const int index = Find(pointer); index >= 0) return index;
    FItems.push_back(std::move(pointer));
    return static_cast<int>(FItems.size()) - 1;
}

void TCursorsPointerCollection::Open(const TArray& array) {
    FItems.clear();
    for (const TValue& pointer : array) FItems.emplace_back().Open(pointer.AsDocument());
}

TArray TCursorsPointerCollection::Save() const {
    TArray array;
    for (const TCursorsPointer& pointer : FItems) array.push_back(pointer.Save());
    return array;
}
