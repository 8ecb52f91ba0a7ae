#include "media/waveform/UVAudioSpectrumCollection.h"

#include <QFileInfo>

#include "media/resources/UUtilsFile.h"
#include "media/waveform/UVAudioSpectrum.h"
#include "platform/base/UFiles.h"
#include "platform/base/UProcessWide.h"

TVAudioSpectrumCollection& VAudioSpectrumCollection() {
    return ProcessWide<TVAudioSpectrumCollection>(TTeardown::Media);
}

TVAudioSpectrumCollection::TVAudioSpectrumCollection() = default;

TVAudioSpectrumCollection::~TVAudioSpectrumCollection() = default;

int TVAudioSpectrumCollection::Load(const QString& fileName) {
    if (!(IsVideoFile(fileName) || IsAudioFile(fileName)) || !FileExists(fileName)) return kNone;
    if (const int index = Find(fileName); index != kNone) return index;

    const QDateTime modified = QFileInfo(fileName).lastModified();
    if (const auto known = FSoundless.find(fileName); known != FSoundless.end() && known->second == modified) {
        return kNone;
    }
    auto spectrum = std::make_unique<TVAudioSpectrum>();
    if (!spectrum->Load(fileName)) {
        FSoundless[fileName] = modified;
        return kNone;
    }
    FItems.push_back(std::move(spectrum));
    return Count() - 1;
}

int TVAudioSpectrumCollection::Find(const QString& fileName) const {
    const auto found = std::ranges::find(FItems, fileName, &TVAudioSpectrum::Filename);
    return found == FItems.end() ? kNone : static_cast<int>(found - FItems.begin());
}

TVAudioSpectrum* TVAudioSpectrumCollection::At(int index) const {
    return index >= 0 && index < Count() ? FItems[index].get() : nullptr;
}

int TVAudioSpectrumCollection::Count() const {
    return static_cast<int>(FItems.size());
}

void TVAudioSpectrumCollection::Stop() {
    for (const auto& spectrum : FItems) spectrum->Stop();
}

void TVAudioSpectrumCollection::Clear() {
    FItems.clear();
    FSoundless.clear();
}
