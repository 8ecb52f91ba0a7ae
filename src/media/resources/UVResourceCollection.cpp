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
    return FItems.emplace_back(std::move(resource)).get();
}

std::unique_ptr<TVResource> TVResourceCollection::MakeResource(const QString& fileName) {
    if (IsImageFile(fileName)) return std::make_unique<TVResourceImage>(*this);
    if (IsVideoFile(fileName)) return std::make_unique<TVResourceVideo>(*this);
    if (IsAudioFile(fileName)) return std::make_unique<TVResourceAudio>(*this);
    return nullptr;
}

TVResource* TVResourceCollection::Find(const QString& fileName) const {
    const auto found = std::ranges::find(FItems, fileName, &TVResource::Filename);
    return found == FItems.end() ? nullptr : found->get();
}

TVResource* TVResourceCollection::At(int index) const {
    return index >= 0 && index < std::ssize(FItems) ? FItems[index].get() : nullptr;
}

int TVResourceCollection::IndexOf(const TVResource* resource) const {
    const auto found = std::ranges::find(FItems, resource, &std::unique_ptr<TVResource>::get);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TVResourceCollection::Clear() {
    std::erase_if(FItems, [](const auto& resource) { return !resource->DoNotRemove; });
    ClearErrors();
}

void TVResourceCollection::Remove(const TVResource* resource) {
    std::erase_if(FItems, [&](const auto& item) { return item.get() == resource; });
}

void TVResourceCollection::AddError(const QString& fileName) {
    if (FErrors.contains(fileName, Qt::CaseInsensitive)) return;
    FErrors.append(fileName);
    FErrors.sort(Qt::CaseInsensitive);
}

QString TVResourceCollection::ErrorsText() const {
    if (FErrors.isEmpty()) return {};
    QString names;
    for (const QString& fileName : FErrors) names += QFileInfo(fileName).fileName() + "\r\n";
    return QString(
               "The following files were moved, renamed or deleted: %1 They will not be included in the final video.")
        .arg("\r\n\r\n" + names + "\r\n\r\n");
}
