// The loudness of a file, one peak for each interval: filled by one thread while another draws it.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class TVAudioSpectrumData {
public:
    static constexpr std::uint8_t kFullScale = 255;

    void Push(std::span<const std::uint8_t> peaks);
    /// How many peaks there are so far.
    int CurrentSize() const;
    /// The highest peak of each run of `step`, from peak `first` on: at most `count` of them.
    std::vector<std::uint8_t> Peaks(int first, int count, int step = 1) const;

private:
    mutable std::mutex FLock;
    std::vector<std::uint8_t> FData;
};
