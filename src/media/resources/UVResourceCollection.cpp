#include "media/resources/UVResourceCollection.h"

#include <QFileInfo>

#include "media/resources/UUtilsFile.h"
#include "media/resources/UVResourceAudio.h"
#include "media/resources/UVResourceImage.h"
#include "media/resources/UVResourceVideo.h"
#include "platform/base/UFiles.h"
#include "platform/base/UProcessWide.h"

TVResourceCollection& VResourceCollection() {
    return ProcessWide<TVResourceCollection>(TTeardown::Media);
}

TVResource* TVResourceCollection::Load(const QString& fileName) {
    if (!Enabled) return nullptr;
    if (!FileExists(fileName)) {
        AddError(fileName);
        return nullptr;
    }
    if (TVResource* shared = IsImageFile(fileName) ? Find(fileName) : nullptr) {
        shared->DoNotRemove |= DoNotRemove;
        return shared;
    }

    std::unique_ptr<TVResource> resource = MakeResource(fileName);
    if (!resource) return nullptr;
    if (!resource->Load(fileName)) {
        AddError(fileName);
        return nullptr;
    }
    Add(std::move(resource));
    return FItems.back().get();
}

void TVResourceCollection::Add(std::unique_ptr<TVResource> resource) {
    if (!Find(resource->Filename())) FFirstOfFile[resource->Filename()] = resource.get();
    FIndexes[resource.get()] = static_cast<int>(FItems.size());
    FItems.push_back(std::move(resource));
}

void TVResourceCollection::RemoveIf(const std::function<bool(const TVResource&)>& condition) {
    FFirstOfFile.clear();
    FIndexes.clear();
    for (auto& resource : std::exchange(FItems, {})) {
        if (!condition(*resource)) Add(std::move(resource));
    }
}

std::unique_ptr<TVResource> TVResourceCollection::MakeResource(const QString& fileName) {
    if (IsImageFile(fileName)) return std::make_unique<TVResourceImage>(*this);
    if (IsVideoFile(fileName)) return std::make_unique<TVResourceVideo>(*this);
    if (IsAudioFile(fileName)) return std::make_unique<TVResourceAudio>(*this);
    return nullptr;
}

TVResource* TVResourceCollection::Find(const QString& fileName) const {
    return FFirstOfFile.value(fileName);
}

TVResource* TVResourceCollection::At(int index) const {
    return index >= 0 && index < std::ssize(FItems) ? FItems[index].get() : nullptr;
}

int TVResourceCollection::IndexOf(const TVResource* resource) const {
    return FIndexes.value(resource, -1);
}

void TVResourceCollection::Clear() {
    RemoveIf([](const TVResource& resource) { return !resource.DoNotRemove; });
    ClearErrors();
}

bool TVResourceCollection::RemoveLast(const TVResource* resource) {
    if (FItems.empty() || FItems.back().get() != resource) return false;
    FIndexes.remove(resource);
    for (auto first = FFirstOfFile.begin(); first != FFirstOfFile.end();) {
        first = first.value() == resource ? FFirstOfFile.erase(first) : std::next(first);
    }
    FItems.pop_back();
    return true;
}

void TVResourceCollection::AddError(const QString& fileName) {
    const auto before = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const auto place = std::lower_bound(FErrors.begin(), FErrors.end(), fileName, before);
    if (place == FErrors.end() || before(fileName, *place)) FErrors.insert(place, fileName);
}

QString TVResourceCollection::ErrorsText() const {
    if (FErrors.isEmpty()) return {};
    QString names;
    for (const QString& fileName : FErrors) names += QFileInfo(fileName).fileName() + "\r\n";
    return QString(
               "The following files were moved, renamed or deleted: %1 They will not be included in the final video.")
        .arg("\r\n\r\n" + names + "\r\n\r\n");
}
