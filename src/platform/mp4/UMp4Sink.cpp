#include "platform/mp4/UMp4Sink.h"

#include <algorithm>

namespace {

constexpr int kAudioBitrate = 96'000;
constexpr int kTicksPerFrame = 1000;
constexpr int kEncoderChoosesGop = -1;
// 0 means lossless, which the Main profile does not have.
constexpr int kBestCrf = 1;

}  // namespace

bool TMp4Sink::IsAvailable() {
    return avcodec_find_encoder_by_name("libx264") && avcodec_find_encoder(AV_CODEC_ID_AAC);
}

TVideoEncoder& TMp4Sink::AddVideo(TVideoEncoding encoding, float quality) {
    encoding.Codec = AV_CODEC_ID_H264;
    encoding.PixelFormat = AV_PIX_FMT_NV12;
    encoding.GopSize = kEncoderChoosesGop;
    FOptions.Set("video_track_timescale", encoding.FrameRate * kTicksPerFrame);

    TFFmpegOptions options;
    options.Set("profile", "main");
    options.Set("preset", "veryfast");
    options.Set("crf", std::max(kBestCrf, H264Crf(quality)));
    return Add<TVideoEncoder>(encoding, options);
}

TAudioEncoder& TMp4Sink::AddAudio(TAudioEncoding encoding) {
    encoding.Codec = AV_CODEC_ID_AAC;
    encoding.Bitrate = kAudioBitrate;
    return Add<TAudioEncoder>(encoding);
}
