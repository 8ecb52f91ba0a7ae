#include "platform/mp4/UVideoEncoder.h"

#include <QImage>

#include <libyuv/convert_from_argb.h>

#include "platform/base/UNumbers.h"

namespace {

// Enough to ride out a key frame or a slow write; a 4K picture in hand costs 12 MB.
constexpr std::size_t kPicturesInHand = 6;
constexpr int kRowAlignment = 64;

void TagColors(AVCodecContext& context) {
    context.color_primaries = AVCOL_PRI_BT709;
    context.color_trc = AVCOL_TRC_BT709;
    // The matrix that `Convert` applies.
    context.colorspace = AVCOL_SPC_SMPTE170M;
    context.color_range = AVCOL_RANGE_UNSPECIFIED;
    context.chroma_sample_location = AVCHROMA_LOC_LEFT;
}

void Convert(const QImage& picture, AVFrame& frame) {
    const uchar* bits = picture.constBits();
    const int stride = static_cast<int>(picture.bytesPerLine());
    if (frame.format == AV_PIX_FMT_NV12) {
        libyuv::ARGBToNV12(bits, stride, frame.data[0], frame.linesize[0], frame.data[1], frame.linesize[1],
                           frame.width, frame.height);
    } else {
        libyuv::ARGBToI420(bits, stride, frame.data[0], frame.linesize[0], frame.data[1], frame.linesize[1],
                           frame.data[2], frame.linesize[2], frame.width, frame.height);
    }
}

}  // namespace

int H264Crf(float quality) {
    return Round((1.0 - quality) * 51);
}

int Vp9Crf(float quality) {
    return Round((1.0 - quality) * 63);
}

TVideoEncoder::TVideoEncoder(TMuxer& muxer, const TVideoEncoding& encoding, TFFmpegOptions& options)
    : TEncoder(muxer, encoding.Codec, "video", kPicturesInHand), FEncoding(encoding) {
    AVCodecContext& context = Context();
    context.pix_fmt = encoding.PixelFormat;
    context.width = encoding.Width;
    context.height = encoding.Height;
    context.framerate = {encoding.FrameRate, 1};
    context.bit_rate = encoding.Bitrate;
    context.gop_size = encoding.GopSize;
    TagColors(context);
    Open({1, encoding.FrameRate}, options);

    // Encoders read whole blocks, also where those reach below the picture.
    const int size = av_image_get_buffer_size(encoding.PixelFormat, encoding.Width,
                                              FFALIGN(encoding.Height + 1, kRowAlignment), kRowAlignment);
    if (size > 0) FPool.reset(av_buffer_pool_init(size, av_buffer_allocz));
    if (!FPool) throw EEncodeError("Could not allocate video frame");
}

void TVideoEncoder::Write(const QImage& picture, std::int64_t pts) {
    if (picture.size() != QSize(FEncoding.Width, FEncoding.Height) || picture.depth() != 32) {
        throw EEncodeError("Could not encode video: the picture does not match the stream");
    }
    TFrame frame = TakeFrame();
    Convert(picture, *frame);
    frame->pts = pts;
    Submit(std::move(frame));
}

TFrame TVideoEncoder::TakeFrame() {
    TFrame frame = MakeFrame();
    frame->format = FEncoding.PixelFormat;
    frame->width = FEncoding.Width;
    frame->height = FEncoding.Height;
    frame->buf[0] = av_buffer_pool_get(FPool.get());
    if (!frame->buf[0]) throw EEncodeError("Could not allocate video frame data");
    av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, FEncoding.PixelFormat, frame->width,
                         frame->height, kRowAlignment);
    return frame;
}
