// An open FFmpeg input device with the decoder of its video stream.
#pragma once

#include <QSize>

#include "platform/desktop/UCameras.h"
#include "platform/mp4/UFFmpeg.h"
#include "recorder/capture/UStopwatch.h"

namespace recorder {

class TFFmpegInput {
public:
    /// Throws `EError`.
    explicit TFFmpegInput(const TCamera& camera);
    TFFmpegInput(const TFFmpegInput&) = delete;
    TFFmpegInput& operator=(const TFFmpegInput&) = delete;

    QSize FrameSize() const { return {FCodecContext->width, FCodecContext->height}; }

    /// Valid until the next call; null when none came. Older frames are passed over: a camera that is read more slowly
    /// than it films would fall seconds behind otherwise.
    const AVFrame* ReadNewestFrame();

private:
    void OpenDevice(const TCamera& camera);
    void OpenDecoder();
    /// Whether the packet gave a frame.
    bool Decode();
    bool HasReachedPresent();

    TStopwatch FStopwatch;
    /// When FFmpeg gives up waiting for the device.
    std::int64_t FDeadline = 0;
    TInputContext FFormatContext;
    const AVStream* FStream = nullptr;
    TCodecContext FCodecContext;
    std::int64_t FFirstPts = AV_NOPTS_VALUE;
    TPacket FPacket = MakePacket();
    TFrame FDecoded = MakeFrame();
    TFrame FFrame = MakeFrame();
};

}  // namespace recorder
