#include "media/reader/UFFmpegFrameConverter.h"

#include <span>

#include <libyuv/convert_argb.h>

#include "platform/base/UError.h"
#include "platform/drawing/UImaging.h"

namespace {

constexpr int kBytesPerPixel = 4;
// swscale writes whole vectors, also past the end of a row and of the image.
constexpr int kVectorBytes = 64;

bool IsFullRange(const AVFrame& frame) {
    switch (frame.format) {
        case AV_PIX_FMT_YUVJ411P:
        case AV_PIX_FMT_YUVJ420P:
        case AV_PIX_FMT_YUVJ422P:
        case AV_PIX_FMT_YUVJ440P:
        case AV_PIX_FMT_YUVJ444P: return true;
        default: return frame.color_range == AVCOL_RANGE_JPEG;
    }
}

/// Null where libyuv is not exact: it caps the weight of blue at 2, which HD and UHD video at limited range exceed.
const libyuv::YuvConstants* ExactConstants(AVColorSpace matrix, bool fullRange) {
    switch (matrix) {
        case AVCOL_SPC_UNSPECIFIED:
        case AVCOL_SPC_BT470BG:
        case AVCOL_SPC_SMPTE170M: return fullRange ? &libyuv::kYuvJPEGConstants : &libyuv::kYuvI601Constants;
        case AVCOL_SPC_BT709: return fullRange ? &libyuv::kYuvF709Constants : nullptr;
        default: return nullptr;
    }
}

decltype(&libyuv::I420ToARGBMatrix) PlanarConversion(AVPixelFormat pixels) {
    switch (pixels) {
        case AV_PIX_FMT_YUV420P:
        case AV_PIX_FMT_YUVJ420P: return libyuv::I420ToARGBMatrix;
        case AV_PIX_FMT_YUV422P:
        case AV_PIX_FMT_YUVJ422P: return libyuv::I422ToARGBMatrix;
        case AV_PIX_FMT_YUV444P:
        case AV_PIX_FMT_YUVJ444P: return libyuv::I444ToARGBMatrix;
        default: return nullptr;
    }
}

void Premultiply(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qPremultiply(pixel);
        }
    }
}

void ReturnToPool(void* buffer) {
    auto* reference = static_cast<AVBufferRef*>(buffer);
    av_buffer_unref(&reference);
}

}  // namespace

TFFmpegFrameConverter::TFFmpegFrameConverter(QSize size) : FSize(size) {
    if (av_image_check_size(size.width(), size.height(), 0, nullptr) >= 0) {
        FStride = FFALIGN(size.width() * kBytesPerPixel, kVectorBytes);
        FPool.reset(av_buffer_pool_init(FStride * size.height() + kVectorBytes, nullptr));
    }
    if (!FPool) throw EError("Could not allocate video destination buffer");
}

QImage TFFmpegFrameConverter::ToRGB32(const AVFrame& frame) {
    const TSourceFormat format{
        {frame.width, frame.height}, static_cast<AVPixelFormat>(frame.format), frame.colorspace, IsFullRange(frame)};
    QImage image = MakeImage();
    if (image.isNull() || !(ConvertDirectly(frame, format, image) || Scale(frame, format, image))) return {};
    if (av_pix_fmt_desc_get(format.Pixels)->flags & AV_PIX_FMT_FLAG_ALPHA) Premultiply(image);
    return image;
}

QImage TFFmpegFrameConverter::MakeImage() {
    AVBufferRef* buffer = av_buffer_pool_get(FPool.get());
    if (!buffer) return {};
    return QImage(buffer->data, FSize.width(), FSize.height(), FStride, kImageFormat, ReturnToPool, buffer);
}

bool TFFmpegFrameConverter::ConvertDirectly(const AVFrame& frame, const TSourceFormat& format, QImage& image) const {
    const auto convert = PlanarConversion(format.Pixels);
    const libyuv::YuvConstants* constants = ExactConstants(format.Matrix, format.FullRange);
    return convert && constants && format.Size == FSize &&
           convert(frame.data[0], frame.linesize[0], frame.data[1], frame.linesize[1], frame.data[2], frame.linesize[2],
                   image.bits(), FStride, constants, FSize.width(), FSize.height()) == 0;
}

bool TFFmpegFrameConverter::Scale(const AVFrame& frame, const TSourceFormat& format, QImage& image) {
    if (format != FScalerFormat) {
        FScaler = MakeScaler(format);
        FScalerFormat = format;
    }
    std::uint8_t* const planes[4] = {image.bits()};
    const int strides[4] = {FStride};
    return FScaler && sws_scale(FScaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) > 0;
}

TScaler TFFmpegFrameConverter::MakeScaler(const TSourceFormat& format) const {
    // The fastest routines work on blocks of eight pixels and spoil the edge of any other size.
    const bool isWholeBlocks = FSize.width() % 8 == 0 && FSize.height() % 8 == 0;
    const int flags = SWS_FAST_BILINEAR | (isWholeBlocks ? 0 : SWS_ACCURATE_RND);
    TScaler scaler(sws_getContext(format.Size.width(), format.Size.height(), format.Pixels, FSize.width(),
                                  FSize.height(), AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr));
    if (scaler) {
        // An unknown matrix gives the coefficients of BT.601.
        const int* matrix = sws_getCoefficients(format.Matrix);
        constexpr int kUnchanged = 1 << 16;
        sws_setColorspaceDetails(scaler.get(), matrix, format.FullRange, matrix, true, 0, kUnchanged, kUnchanged);
    }
    return scaler;
}
