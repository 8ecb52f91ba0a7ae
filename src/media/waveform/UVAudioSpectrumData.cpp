#include "media/waveform/UVAudioSpectrumData.h"

#include <algorithm>

void TVAudioSpectrumData::Push(std::span<const std::uint8_t> peaks) {
    const std::scoped_lock lock(FLock);
    FData.insert(FData.end(), peaks.begin(), peaks.end());
}

int TVAudioSpectrumData::CurrentSize() const {
    const std::scoped_lock lock(FLock);
    return static_cast<int>(FData.size());
}

std::vector<std::uint8_t> TVAudioSpectrumData::Peaks(int first, int count, int step) const {
    const std::scoped_lock lock(FLock);
    std::vector<std::uint8_t> peaks;
    for (std::ptrdiff_t at = first; at < std::ssize(FData) && std::ssize(peaks) < count; at += step) {
        peaks.push_back(*std::max_element(FData.begin() + at, FData.begin() + std::min(at + step, std::ssize(FData))));
    }
    return peaks;
}
