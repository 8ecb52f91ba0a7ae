// How an item that shows or plays a file finds its resource, and how its document names the two.
#pragma once

#include "media/resources/UVResourceTypes.h"
#include "platform/document/UDocument.h"

class TVResource;

/// Null for a file that is missing, unreadable or not of that `kind`; the resource collection lists it as an error.
TVResource* LoadResource(const QString& fileName, TVResourceType kind);

struct TResourceBinding {
    /// The real path, without macros.
    QString Filename;
    TVResource* Resource = nullptr;
};

/// Reads "Filename" and loads that file, or without `loadResources` takes the resource at "ResourceIndex" if that still
/// is one of this file and `kind`.
TResourceBinding OpenResourceBinding(const TDocument& doc, TVResourceType kind, bool loadResources);

/// Appends "Filename" and "ResourceIndex".
void SaveResourceBinding(TDocument& doc, const TResourceBinding& binding);
