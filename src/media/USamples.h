// Measuring and mixing a block of float samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

/// The greatest magnitude; 1 is full scale.
inline float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Adds `samples` to the start of `stream`. At any volume but 1 they are clipped to full scale first; the sum never is.
inline void MixSamples(std::span<const float> samples, float volume, std::span<float> stream) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        stream[i] += volume == 1 ? samples[i] : std::clamp(samples[i] * volume, -1.0f, 1.0f);
    }
}

/// As `MixSamples`, with a volume that goes in a straight line from `from` at the first of the interleaved frames to
/// `to` after the last, so that a fade rises smoothly and does not click at every block.
inline void MixSamplesFading(std::span<const float> samples, int channels, float from, float to,
                             std::span<float> stream) {
    if (from == to) return MixSamples(samples, from, stream);
    const std::size_t frames = samples.size() / channels;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float volume = from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames);
        for (std::size_t i = frame * channels; i < (frame + 1) * channels; ++i) {
            stream[i] += std::clamp(samples[i] * volume, -1.0f, 1.0f);
        }
    }
}
