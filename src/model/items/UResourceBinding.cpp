#include "model/items/UResourceBinding.h"

#include "media/resources/UVResourceCollection.h"
#include "model/movie/UVEnvironmentVariables.h"

TVResource* LoadResource(const QString& fileName, TVResourceType kind) {
    TVResourceCollection& resources = VResourceCollection();
    if (!resources.Enabled || fileName.isEmpty()) return nullptr;
    TVResource* resource = resources.Load(fileName);
    if (resource && resource->ResourceType() == kind) return resource;
    resources.AddError(fileName);
    return nullptr;
}

TResourceBinding OpenResourceBinding(const TDocument& doc, TVResourceType kind, bool loadResources) {
    const QString fileName = VEnvironmentVariables().ReplaceOpen(doc["Filename"].ToString());
    if (loadResources) return {fileName, LoadResource(fileName, kind)};

    TVResource* resource = VResourceCollection().At(doc["ResourceIndex"].AsInteger());
    const bool isSame = resource && resource->ResourceType() == kind && resource->Filename() == fileName;
    return {fileName, isSame ? resource : nullptr};
}

void SaveResourceBinding(TDocument& doc, const TResourceBinding& binding) {
    doc.Set("Filename", VEnvironmentVariables().ReplaceSave(binding.Filename));
    doc.Set("ResourceIndex", binding.Resource ? binding.Resource->Index() : -1);
}
