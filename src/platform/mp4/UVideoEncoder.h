// Encoding 32-bit pictures as a video stream.
#pragma once

#include "platform/mp4/UEncoder.h"

class QImage;

struct TVideoEncoding {
    AVCodecID Codec = AV_CODEC_ID_NONE;
    /// YUV420P or NV12.
    AVPixelFormat PixelFormat = AV_PIX_FMT_YUV420P;
    int Width = 0;
    int Height = 0;
    int FrameRate = 0;
    int Bitrate = 0;
    int GopSize = 0;
};

/// The "crf" option of H.264 and of VP9 for a quality from 0 (worst) to 1 (best).
int H264Crf(float quality);
int Vp9Crf(float quality);

class TVideoEncoder : public TEncoder {
public:
    TVideoEncoder(TMuxer& muxer, const TVideoEncoding& encoding, TFFmpegOptions& options);

    /// `pts` counts frame intervals and must rise. Alpha is ignored. The picture is not needed after the call.
    void Write(const QImage& picture, std::int64_t pts);

private:
    TFrame TakeFrame();

    const TVideoEncoding FEncoding;
    THandle<AVBufferPool, av_buffer_pool_uninit> FPool;
};
