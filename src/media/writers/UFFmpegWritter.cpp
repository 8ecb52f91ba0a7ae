#include "media/writers/UFFmpegWritter.h"

#include "platform/mp4/UAudioEncoder.h"
#include "platform/mp4/UMuxer.h"
#include "platform/mp4/UVideoEncoder.h"

TFFmpegWritter::TFFmpegWritter() = default;

TFFmpegWritter::~TFFmpegWritter() = default;

bool TFFmpegWritter::Initialize(const QString& filename, TFFmpegChannels channels) {
    FFilename = filename;
    FLastError.clear();
    if (TryEncoding(FLastError, [&] { Open(channels); })) return true;
    Close();
    return false;
}

void TFFmpegWritter::Open(TFFmpegChannels channels) {
    FMuxer = std::make_unique<TMuxer>(FFilename);
    const AVOutputFormat& format = FMuxer->Format();
    if (channels.Contains(channelVideo) && format.video_codec != AV_CODEC_ID_NONE) FVideo.Open(*FMuxer);
    if (channels.Contains(channelAudio) && format.audio_codec != AV_CODEC_ID_NONE) FAudio.Open(*FMuxer);
    FMuxer->OpenFile();

    TFFmpegOptions options;
    if (Has(FVideo) && format.video_codec == AV_CODEC_ID_H264) options.Set("movflags", "faststart");
    FMuxer->WriteHeader(options);
}

bool TFFmpegWritter::Has(const TFFmpegWritterStream& stream) const {
    return (&stream == &FVideo && FVideo.FEncoder) || (&stream == &FAudio && FAudio.FEncoder);
}

bool TFFmpegWritter::WriteFrame() {
    if (!Has(FVideo)) return WriteStream(FAudio);
    while (IsAudioBehind()) {
        if (!WriteStream(FAudio)) return false;
    }
    return WriteStream(FVideo);
}

bool TFFmpegWritter::WriteStream(TFFmpegWritterStream& stream) {
    return IsWriting() && Has(stream) && TryEncoding(FLastError, [&] { stream.Encode(); });
}

bool TFFmpegWritter::IsAudioBehind() const {
    return Has(FVideo) && Has(FAudio) &&
           av_compare_ts(FVideo.NextPts(), FVideo.FEncoder->TimeBase(), FAudio.NextPts(), FAudio.FEncoder->TimeBase()) >
               0;
}

bool TFFmpegWritter::Flush() {
    return IsWriting() && TryEncoding(FLastError, [&] {
               if (Has(FVideo)) FVideo.FEncoder->Drain();
               if (Has(FAudio)) FAudio.FEncoder->Drain();
           });
}

bool TFFmpegWritter::Commit() {
    if (!FMuxer) return false;
    TryEncoding(FLastError, [&] { FMuxer->Finish(); });
    Close();
    return FLastError.isEmpty();
}

void TFFmpegWritter::Close() {
    FVideo.FEncoder = nullptr;
    FAudio.FEncoder = nullptr;
    FMuxer.reset();
}
