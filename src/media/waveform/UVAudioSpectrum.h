// The waveform of one file: measured in the background, and drawn on the timeline bar of every clip of that file.
#pragma once

#include <QString>
#include <atomic>
#include <thread>

#include "media/reader/UFFmpegReader.h"
#include "media/waveform/UVAudioSpectrumData.h"
#include "platform/base/UMainThread.h"
#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;

class TVAudioSpectrum {
public:
    static constexpr int kSamplingIntervalMs = 40;

    /// Starts measuring, once; `messageUpdateTimeline` is broadcast as the peaks arrive. False for a file without
    /// sound.
    bool Load(const QString& fileName);
    /// Ends the measuring and keeps the peaks so far.
    void Stop();

    /// Source time `mapA` lies on the left edge of `rect` and silence on its bottom; full scale at volume 1 reaches
    /// half of its height. `rect` is in the target's coordinates, and the transform is left at identity.
    void Draw(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill, float mapA, float volume,
              TColor color) const;

    const QString& Filename() const { return FFilename; }
    bool Running() const { return FRunning; }
    const TVAudioSpectrumData& Data() const { return FData; }

private:
    void Measure(const std::stop_token& stop);
    void Publish(std::span<const std::uint8_t> chunk);

    QString FFilename;
    TFFmpegReader FReader;
    TVAudioSpectrumData FData;
    TMainThreadInbox FInbox;
    std::atomic<bool> FRunning = false;
    // Last, so that it ends before what it uses.
    std::jthread FThread;
};
