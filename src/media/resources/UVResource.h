// A media file, opened on behalf of the items that show or play it.
#pragma once

#include <QString>

#include "media/resources/UVResourceTypes.h"

class TVResourceCollection;

/// Made and owned by its collection; items only point at it.
class TVResource {
public:
    virtual ~TVResource() = default;
    TVResource(const TVResource&) = delete;
    TVResource& operator=(const TVResource&) = delete;

    /// False when the file cannot be read as this kind.
    bool Load(const QString& fileName);

    const QString& Filename() const { return FFilename; }
    TVResourceType ResourceType() const { return FType; }
    TVResourceCollection& Collection() const { return FCollection; }
    /// The place in the collection, by which an undo snapshot finds the resource again; -1 while it is not in it.
    int Index() const;

    /// The resource survives the collection's `Clear`.
    bool DoNotRemove;

protected:
    TVResource(TVResourceCollection& collection, TVResourceType type);

private:
    virtual bool Open(const QString& fileName) = 0;

    TVResourceCollection& FCollection;
    TVResourceType FType;
    QString FFilename;
};
