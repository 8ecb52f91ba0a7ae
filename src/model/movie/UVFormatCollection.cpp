#include "model/movie/UVFormatCollection.h"

void TVFormatCollection::Init() {
    for (TVFormat* format : FItems) format->Init();
    Index = 0;
}

void TVFormatCollection::Open(const TDocument& doc) {
    Index = doc["Index"].ToInteger();
    int position = 0;
    for (const TValue& entry : doc["Items"].AsArray()) At(position++).Open(entry.AsDocument());
}

TDocument TVFormatCollection::Save() const {
    TArray items;
    for (const TVFormat* format : FItems) items.push_back(format->Save());
    return {{"Index", Index}, {"Items", std::move(items)}};
}

TVFormat& TVFormatCollection::At(int index) const {
    if (index < 0 || index >= std::ssize(FItems)) throw EError("Argument out of range");
    return *FItems[index];
}
