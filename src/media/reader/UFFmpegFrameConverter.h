// Turns decoded pictures, whatever their size, layout and colour tags, into images of one size that are ready to draw.
#pragma once

#include <QImage>

#include "platform/mp4/UFFmpeg.h"

class TFFmpegFrameConverter {
public:
    /// Throws `EError` for a size that no image can have.
    explicit TFFmpegFrameConverter(QSize size);

    /// Premultiplied ARGB32, or null when the frame cannot be converted. The image may outlive the converter, and its
    /// memory is used again once the last copy is gone.
    QImage ToRGB32(const AVFrame& frame);

private:
    struct TSourceFormat {
        QSize Size;
        AVPixelFormat Pixels = AV_PIX_FMT_NONE;
        AVColorSpace Matrix = AVCOL_SPC_UNSPECIFIED;
        bool FullRange = false;

        bool operator==(const TSourceFormat&) const = default;
    };

    QImage MakeImage();
    bool ConvertDirectly(const AVFrame& frame, const TSourceFormat& format, QImage& image) const;
    bool Scale(const AVFrame& frame, const TSourceFormat& format, QImage& image);
    TScaler MakeScaler(const TSourceFormat& format) const;

    const QSize FSize;
    int FStride = 0;
    THandle<AVBufferPool, av_buffer_pool_uninit> FPool;
    TScaler FScaler;
    TSourceFormat FScalerFormat;
};
