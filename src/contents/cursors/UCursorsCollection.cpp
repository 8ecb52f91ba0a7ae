#include "contents/cursors/UCursorsCollection.h"

#include "contents/cursors/UCursorsReader.h"
#include "platform/base/UError.h"
#include "platform/base/UProcessWide.h"

TCursorsCollection& CursorsCollection() {
    return ProcessWide<TCursorsCollection>(TTeardown::Media);
}

int TCursorsCollection::Load(const QString& fileName) {
    try {
        FItems.push_back(std::make_shared<const TCursorsReader>(fileName));
        return Count() - 1;
    } catch (const EError&) {
        return kNone;
    }
}

std::shared_ptr<const TCursorsReader> TCursorsCollection::At(int index) const {
    return index >= 0 && index < Count() ? FItems[index] : nullptr;
}
