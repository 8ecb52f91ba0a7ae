#include "contents/cursors/UCursorsCollection.h"

#include <QFileInfo>

#include "contents/cursors/UCursorsReader.h"
#include "platform/base/UError.h"
#include "platform/base/UProcessWide.h"

TCursorsCollection& CursorsCollection() {
    return ProcessWide<TCursorsCollection>(TTeardown::Media);
}

int TCursorsCollection::Load(const QString& fileName) {
    const QDateTime modified = QFileInfo(fileName).lastModified();
    const auto known = std::ranges::find_if(FItems, [&](const TItem& item) {
        return item.Reader && item.Reader->Filename() == fileName && item.Modified == modified;
    });
    try {
        FItems.push_back(
            {known != FItems.end() ? known->Reader : std::make_shared<const TCursorsReader>(fileName), modified});
        return Count() - 1;
    } catch (const EError&) {
        return kNone;
    }
}

std::shared_ptr<const TCursorsReader> TCursorsCollection::At(int index) const {
    return index >= 0 && index < Count() ? FItems[index].Reader : nullptr;
}

void TCursorsCollection::Release(int index, const std::shared_ptr<const TCursorsReader>& reader) {
    if (!reader || At(index) != reader) return;
    FItems[index].Reader = nullptr;
    while (!FItems.empty() && !FItems.back().Reader) FItems.pop_back();
}
