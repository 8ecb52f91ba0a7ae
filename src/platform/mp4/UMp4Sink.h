// An MP4 file made for speed and for playing everywhere: H.264 Main and AAC, with the index at the end.
#pragma once

#include "platform/mp4/UAudioEncoder.h"
#include "platform/mp4/UMuxer.h"
#include "platform/mp4/UVideoEncoder.h"

class TMp4Sink : private TMuxer {
public:
    /// Whether this system's FFmpeg has the two encoders.
    static bool IsAvailable();

    explicit TMp4Sink(const QString& fileName) : TMuxer(fileName, "mp4") {}

    /// The sink chooses the codec, the pixel format and the key frames. `quality` runs from 0 (worst) to 1 (best).
    TVideoEncoder& AddVideo(TVideoEncoding encoding, float quality);
    /// The sink chooses the codec and the bit rate.
    TAudioEncoder& AddAudio(TAudioEncoding encoding);

    using TMuxer::OpenFile;
    void BeginWriting() { WriteHeader(FOptions); }
    using TMuxer::Finish;

private:
    TFFmpegOptions FOptions;
};
