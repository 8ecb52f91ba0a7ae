// The waveforms of all files met so far, one for each. It belongs to the main thread.
#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class TVAudioSpectrum;

class TVAudioSpectrumCollection {
public:
    static constexpr int kNone = -1;

    TVAudioSpectrumCollection();
    ~TVAudioSpectrumCollection();

    /// The index of the file's waveform, which starts to grow at the first call. `kNone` unless the file has sound.
    int Load(const QString& fileName);
    int Find(const QString& fileName) const;

    /// Null for `kNone`.
    TVAudioSpectrum* At(int index) const;
    int Count() const;

    /// Ends all measuring.
    void Stop();
    void Clear();

private:
    std::vector<std::unique_ptr<TVAudioSpectrum>> FItems;
    // Every undo step asks again for every clip, so a file without sound is not opened again until it changes.
    std::map<QString, QDateTime> FSoundless;
};

TVAudioSpectrumCollection& VAudioSpectrumCollection();
