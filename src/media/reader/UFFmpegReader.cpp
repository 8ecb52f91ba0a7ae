#include "media/reader/UFFmpegReader.h"

#include "media/reader/UFFmpegDemuxer.h"
#include "platform/base/UError.h"
#include "platform/base/UNumbers.h"

namespace {

// The duration of a file is no promise that a frame starts just before it.
constexpr double kEndMarginFrames = 2;

// Thirty years: no file is longer, and no sum of such times overflows.
constexpr std::int64_t kLatestTarget = 1'000'000'000'000;

int BestStream(AVFormatContext& input, AVMediaType type) {
    return std::max(av_find_best_stream(&input, type, -1, -1, nullptr, 0), TFFmpegReader::kNoStream);
}

}  // namespace

bool TFFmpegReader::Open(const QString& fileName, TFFmpegChannels channels) {
    Close();
    FFilename = fileName;
    FLastError.clear();
    try {
        OpenStreams(channels);
        return true;
    } catch (const EError& error) {
        Close();
        FLastError = MessageOf(error);
        return false;
    }
}

void TFFmpegReader::OpenStreams(TFFmpegChannels channels) {
    TInputContext input = OpenInput(FFilename);
    const std::int64_t origin = ContentStart(*input);
    // In whole milliseconds, from where the content starts.
    if (input->duration != AV_NOPTS_VALUE) {
        const std::int64_t fileStart = input->start_time == AV_NOPTS_VALUE ? 0 : input->start_time;
        const std::int64_t durationMs = (input->duration - (origin - fileStart)) / (AV_TIME_BASE / 1000);
        if (durationMs > 0) FDuration = static_cast<float>(durationMs);
    }
    const bool wantsSound = channels.Contains(channelAudio) && BestStream(*input, AVMEDIA_TYPE_AUDIO) != kNoStream;

    if (channels.Contains(channelVideo)) FVideoStreamId = BestStream(*input, AVMEDIA_TYPE_VIDEO);
    if (HasVideo()) FVideo.Open(std::make_unique<TFFmpegDemuxer>(std::move(input), FVideoStreamId, origin));

    if (wantsSound) {
        // The first context, unless the video's demuxer has taken it.
        TInputContext sound = input ? std::move(input) : OpenInput(FFilename);
        FAudioStreamId = BestStream(*sound, AVMEDIA_TYPE_AUDIO);
        if (HasAudio()) FAudio.Open(std::make_unique<TFFmpegDemuxer>(std::move(sound), FAudioStreamId, origin));
    }

    if (!HasVideo() && !HasAudio()) throw EError("Could not find audio or video stream in the input");
}

void TFFmpegReader::Close() {
    FVideo.Close();
    FAudio.Close();
    FVideoStreamId = FAudioStreamId = kNoStream;
    FDuration = 0;
    FBuffering = false;
}

bool TFFmpegReader::Seek(std::int64_t target) {
    target = Clamp(target, 0, kLatestTarget);
    if (!HasVideo()) return FAudio.Seek(target);
    if (!FBuffering) FAudio.SeekLater(target);
    return FVideo.Seek(ClampToVideo(target), FBuffering);
}

bool TFFmpegReader::NeedVideoSeek(std::int64_t target) const {
    return HasVideo() && !FVideo.Shows(ClampToVideo(target));
}

std::int64_t TFFmpegReader::ClampToVideo(std::int64_t target) const {
    if (FDuration > 0 && FVideo.FrameRate() > 0) {
        target = std::min(target, Round<std::int64_t>(FDuration - kEndMarginFrames * 1000 / FVideo.FrameRate()));
    }
    return Clamp(target, 0, kLatestTarget);
}

void TFFmpegReader::StartBuffering() {
    if (FBuffering.exchange(true)) return;
    FVideo.SetBuffering(true);
    FAudio.SetBuffering(true);
}

void TFFmpegReader::StopBuffering() {
    if (!FBuffering.exchange(false)) return;
    FVideo.SetBuffering(false);
    FAudio.SetBuffering(false);
}
