// Every media file that the editor has open, and the ones it failed to open. It belongs to the main thread.
#pragma once

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "media/resources/UVResource.h"

class TVResourceCollection {
public:
    /// A picture is shared; each load of a video or a sound gives a new resource, as each has a reading position.
    /// Null for a file of another kind, and for a missing or unreadable one, which is added to `Errors`.
    TVResource* Load(const QString& fileName);
    /// The first resource of that file, or null.
    TVResource* Find(const QString& fileName) const;

    /// In the order of loading.
    const std::vector<std::unique_ptr<TVResource>>& Items() const { return FItems; }
    /// Null for an index outside `Items`, such as the -1 of an item without a resource.
    TVResource* At(int index) const;
    int IndexOf(const TVResource* resource) const;

    /// Frees every resource that is not marked `DoNotRemove`, and forgets the errors. Nothing else frees a resource
    /// before the program ends, so an undo snapshot finds each one again by its index.
    void Clear();
    /// Frees `resource` when it is the last one loaded, as a library tile's preview is, which no item refers to.
    /// No other resource moves, so the snapshots still find theirs. False when another was loaded after it.
    bool RemoveLast(const TVResource* resource);

    /// Sorted, and each path once.
    const QStringList& Errors() const { return FErrors; }
    /// The message that lists the errors for the user; empty when there are none.
    QString ErrorsText() const;
    void AddError(const QString& fileName);
    void ClearErrors() { FErrors.clear(); }

    /// While off, `Load` opens nothing and records nothing.
    bool Enabled = true;
    /// What is loaded while this is on survives `Clear`.
    bool DoNotRemove = false;

private:
    std::unique_ptr<TVResource> MakeResource(const QString& fileName);
    void Add(std::unique_ptr<TVResource> resource);
    void RemoveIf(const std::function<bool(const TVResource&)>& condition);

    std::vector<std::unique_ptr<TVResource>> FItems;
    // Opening and saving a movie ask once for each of its items.
    QHash<QString, TVResource*> FFirstOfFile;
    QHash<const TVResource*, int> FIndexes;
    QStringList FErrors;
};

TVResourceCollection& VResourceCollection();
