#include "media/resources/UVResource.h"

#include "media/resources/UVResourceCollection.h"

TVResource::TVResource(TVResourceCollection& collection, TVResourceType type)
    : DoNotRemove(collection.DoNotRemove), FCollection(collection), FType(type) {}

bool TVResource::Load(const QString& fileName) {
    if (!Open(fileName)) return false;
    FFilename = fileName;
    return true;
}

int TVResource::Index() const {
    return FCollection.IndexOf(this);
}
