#include "editor/shell/library/UVThumbCollection.h"

#include <QFileInfo>

#include "foundation/settings/UVApp.h"
#include "model/movie/UVEnvironmentVariables.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UFiles.h"
#include "platform/base/UProcessWide.h"
#include "platform/base/UScope.h"
#include "platform/document/UBson.h"
#include "platform/drawing/UImaging.h"

namespace {

constexpr int kBytesPerPixel = 4;
// A thumbnail is at most 260 pixels a side; anything far beyond that is damage, not a picture.
constexpr int kMaxThumbSide = 4096;

std::int64_t ModifiedOf(const QString& fileName) {
    const QFileInfo file(fileName);
    return file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0;
}

/// Only the depot's folders: the cache serves every movie, wherever it lies.
TScopedValue<TPathMacros> DepotMacros() {
    return TScopedValue(VEnvironmentVariables().Macros, TPathMacros::DepotOnly);
}

}  // namespace

void TVThumb::SetParams(const QString& fileName, int width, int height) {
    FFilename = fileName;
    FWidth = width;
    FHeight = height;
    FData.resize(qsizetype(width) * height * kBytesPerPixel);
    FModified = ModifiedOf(fileName);
}

void TVThumb::SetImage(const QString& fileName, const QImage& image) {
    const QImage pixels = image.convertToFormat(kImageFormat);
    SetParams(fileName, pixels.width(), pixels.height());
    const qsizetype rowBytes = qsizetype(FWidth) * kBytesPerPixel;
    for (int y = 0; y < FHeight; ++y) std::memcpy(Data() + y * rowBytes, pixels.constScanLine(y), rowBytes);
}

QImage TVThumb::Image() const {
    if (FWidth <= 0 || FHeight <= 0) return {};
    const QImage shared(reinterpret_cast<const uchar*>(FData.constData()), FWidth, FHeight, FWidth * kBytesPerPixel,
                        kImageFormat);
    return shared.copy();
}

bool TVThumb::IsCurrent() const {
    return FModified == 0 || FModified == ModifiedOf(FFilename);
}

void TVThumb::Open(const TDocument& doc) {
    const QString fileName = VEnvironmentVariables().ReplaceOpen(doc["Filename"].AsString());
    const int width = doc["Width"].AsInteger();
    const int height = doc["Height"].AsInteger();
    const QByteArray& data = doc["Data"].AsBinary();
    const bool isSized = width > 0 && height > 0 && width <= kMaxThumbSide && height <= kMaxThumbSide;
    if (!isSized || data.size() != qsizetype(width) * height * kBytesPerPixel) {
        throw EDocumentError("The thumbnail of " + fileName + " is damaged.");
    }
    FFilename = fileName;
    FWidth = width;
    FHeight = height;
    FData = data;
    FModified = doc["Modified"].ToInt64();
}

TDocument TVThumb::Save() const {
    return {{"Filename", VEnvironmentVariables().ReplaceSave(FFilename)},
            {"Width", FWidth},
            {"Height", FHeight},
            {"Data", FData},
            {"Modified", FModified}};
}

TVThumbCollection::TVThumbCollection(QString fileName) : FFileName(std::move(fileName)) {
    Open();
}

TVThumbCollection::~TVThumbCollection() {
    QString error;
    if (FModified) Attempt(error, [this] { Save(); });
}

TVThumb* TVThumbCollection::At(int index) const {
    return index >= 0 && index < Count() ? FItems[index].get() : nullptr;
}

int TVThumbCollection::Find(const QString& fileName) const {
    for (int i = 0; i < Count(); ++i) {
        if (FItems[i]->Filename() == fileName) return i;
    }
    return kNone;
}

int TVThumbCollection::FindCurrent(const QString& fileName) {
    const int index = Find(fileName);
    if (index == kNone || FItems[index]->IsCurrent()) return index;
    // The entry keeps its place, so that the positions handed out stay valid, and is left out of the file.
    *FItems[index] = TVThumb();
    FModified = true;
    return kNone;
}

TVThumb& TVThumbCollection::AllocThumb() {
    FModified = true;
    return *FItems.emplace_back(std::make_unique<TVThumb>());
}

void TVThumbCollection::Open() {
    FItems.clear();
    if (!QFileInfo(FFileName).isFile()) return;
    const auto macros = DepotMacros();
    try {
        const TDocument doc = ParseBson(ReadFile(FFileName));
        for (const TValue& entry : doc["Files"].AsArray()) {
            auto thumb = std::make_unique<TVThumb>();
            QString error;
            const bool isWhole = Attempt(error, [&] { thumb->Open(entry.AsDocument()); });
            // A file that is gone loses its picture; one that changed is pictured anew when it is next shown.
            if (isWhole && QFileInfo::exists(thumb->Filename())) FItems.push_back(std::move(thumb));
        }
    } catch (const EError&) {
        // A damaged cache is only lost time: it is dropped whole, and every file is pictured anew.
        FItems.clear();
    }
    // Every entry is written back, so that one that went missing leaves the file too.
    FModified = true;
}

void TVThumbCollection::Save() {
    const auto macros = DepotMacros();
    TArray files;
    files.reserve(FItems.size());
    for (const auto& thumb : FItems) {
        if (!thumb->Filename().isEmpty()) files.emplace_back(thumb->Save());
    }
    ReplaceFile(FFileName, ToBson({{"Files", std::move(files)}}));
    FModified = false;
}

TVThumbCollection& ThumbCollection() {
    struct TDataFolderThumbs : TVThumbCollection {
        TDataFolderThumbs() : TVThumbCollection(VApp().ThumbsCacheFileName()) {}
    };
    // Before the movie and its media, whose path macros the cache still uses as it writes itself.
    return ProcessWide<TDataFolderThumbs>(TTeardown::Editing);
}
