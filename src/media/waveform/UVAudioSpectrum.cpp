#include "media/waveform/UVAudioSpectrum.h"

#include <unistd.h>

#include "foundation/bus/UUtilsBroadcast.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "media/USamples.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kIntervalMs = TVAudioSpectrum::kSamplingIntervalMs;
constexpr int kFullScale = TVAudioSpectrumData::kFullScale;

// The waveform grows on the timeline by eight seconds at a time.
constexpr std::size_t kPeaksPerChunk = 8000 / kIntervalMs;

// From a minute on, a waveform is mostly seen as a comb of single pixels, which antialiasing only makes slow.
constexpr int kMostPeaksToAntialias = 60'000 / kIntervalMs;

// Far below the editor, yet not idle: the editor waits for this thread when it stops it, also on a busy machine.
constexpr int kLoaderNiceness = 10;

/// Where peaks lie on the target.
struct TPlacement {
    double Left;
    double PixelsPerPeak;
    float Bottom;
    float FullHeight;
};

// An hour can be 460,000 pixels wide or a few hundred: only what is in view is outlined, at about a point to a pixel.
TShape Outline(const TVAudioSpectrumData& data, const TPlacement& place, float viewLeft, float viewRight) {
    const int size = data.CurrentSize();
    const int step = Clamp(Floor(1 / place.PixelsPerPeak), 1, size / 2);
    const double pixelsPerPoint = place.PixelsPerPeak * step;
    const int first = Clamp(Floor((viewLeft - place.Left) / pixelsPerPoint - 1), 0, size / step);
    const int last = Clamp(Ceil((viewRight - place.Left) / pixelsPerPoint), first, size / step);
    const std::vector<std::uint8_t> peaks = data.Peaks(first * step, last - first + 1, step);
    if (peaks.empty()) return {};

    const auto pointAt = [&](std::size_t index, int peak) {
        return TPointF{static_cast<float>(place.Left + (static_cast<double>(first + index) + 0.5) * pixelsPerPoint),
                       place.Bottom - place.FullHeight * static_cast<float>(peak) / kFullScale};
    };
    TShape outline;
    outline.MoveTo(pointAt(0, 0));
    for (std::size_t i = 0; i < peaks.size(); ++i) outline.LineTo(pointAt(i, peaks[i]));
    return outline.LineTo(pointAt(peaks.size() - 1, 0)).Close();
}

}  // namespace

bool TVAudioSpectrum::Load(const QString& fileName) {
    FReader.Audio().Channels = 1;
    if (!FReader.Open(fileName, {channelAudio})) return false;
    FFilename = fileName;
    FRunning = true;
    FThread = std::jthread([this](const std::stop_token& stop) {
        [[maybe_unused]] const int niceness = nice(kLoaderNiceness);
        Measure(stop);
        FReader.Close();
        FRunning = false;
    });
    return true;
}

void TVAudioSpectrum::Stop() {
    FThread = {};
}

// The sound is asked for by its time, as in playing, so the waveform shows it where it is heard.
void TVAudioSpectrum::Measure(const std::stop_token& stop) {
    std::vector<float> block(FReader.Audio().SampleRate * kIntervalMs / 1000);
    std::vector<std::uint8_t> chunk;
    const int count = Floor(FReader.Duration() / kIntervalMs);
    for (int i = 0; i < count && !stop.stop_requested(); ++i) {
        std::ranges::fill(block, 0.0f);
        FReader.Audio().Playback(block, {.Target = static_cast<float>(i) * kIntervalMs, .Wait = true});
        chunk.push_back(static_cast<std::uint8_t>(std::min(Round(PeakOf(block) * kFullScale), kFullScale)));
        if (chunk.size() == kPeaksPerChunk) Publish(std::exchange(chunk, {}));
    }
    Publish(chunk);
}

void TVAudioSpectrum::Publish(std::span<const std::uint8_t> chunk) {
    FData.Push(chunk);
    FInbox.Post([] { Broadcast(messageUpdateTimeline); });
}

void TVAudioSpectrum::Draw(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill, float mapA, float volume,
                           TColor color) const {
    TDeviceContext& context = canvas.DeviceContext();
    context.SetTransform({});
    const int size = FData.CurrentSize();
    const TRectF view = TRectF::Intersect(rect, TRectF::FromSize({}, context.Size()));
    if (size < 2 || view.IsEmpty() || pixelsPerMill <= 0) return;

    const TPlacement place{rect.Left - double{mapA} * pixelsPerMill, double{pixelsPerMill} * kIntervalMs, rect.Bottom,
                           rect.Height() / 2 * volume};
    const TClipScope clip(context, view);
    canvas.SetBrush(color);
    context.SetAntialias(size < kMostPeaksToAntialias);
    canvas.FillGeometry(Outline(FData, place, view.Left, view.Right));
    context.SetAntialias(true);
}
