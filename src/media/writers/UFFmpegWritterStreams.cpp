#include "media/writers/UFFmpegWritterStreams.h"

#include "platform/mp4/UAudioEncoder.h"
#include "platform/mp4/UMuxer.h"
#include "platform/mp4/UVideoEncoder.h"

namespace {

void SetCodecOptions(TFFmpegOptions& options, AVCodecID codec, float quality) {
    if (codec == AV_CODEC_ID_H264) {
        options.Set("crf", H264Crf(quality));
    } else if (codec == AV_CODEC_ID_VP9) {
        options.Set("crf", Vp9Crf(quality));
        // Five times the speed of the defaults.
        options.Set("row-mt", 1);
        options.Set("cpu-used", 4);
    } else if (codec == AV_CODEC_ID_MPEG1VIDEO) {
        // The simple decision leaves blocks whose chroma does not move with their luma.
        options.Set("mbd", "rd");
    }
}

}  // namespace

void TFFmpegWritterVideo::Open(TMuxer& muxer) {
    const AVCodecID codec = muxer.Format().video_codec;
    TFFmpegOptions options;
    SetCodecOptions(options, codec, Crf);
    const TVideoEncoding encoding{.Codec = codec,
                                  .Width = Width,
                                  .Height = Height,
                                  .FrameRate = FrameRate,
                                  .Bitrate = Bitrate,
                                  .GopSize = GopSize};
    FEncoder = &muxer.Add<TVideoEncoder>(encoding, options);
    AllocateBuffer();
}

void TFFmpegWritterVideo::Encode() {
    // The feed may set the timestamp.
    const QImage picture = PullPicture();
    FEncoder->Write(picture, FNextPts++);
}

void TFFmpegWritterAudio::Open(TMuxer& muxer) {
    const TAudioEncoding encoding{muxer.Format().audio_codec, FeedFormat(), SampleRate, Channels, Bitrate};
    FEncoder = &muxer.Add<TAudioEncoder>(encoding);
    AllocateBuffer(FEncoder->FeedSamplesPerFrame());
}

void TFFmpegWritterAudio::Encode() {
    FEncoder->Write(Buffer(), PullBlock());
    FNextPts = FEncoder->SamplesCount();
}
