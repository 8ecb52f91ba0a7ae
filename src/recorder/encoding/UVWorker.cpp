#include "recorder/encoding/UVWorker.h"

#include "platform/base/UError.h"
#include "recorder/capture/URec.h"

namespace recorder {
namespace {

constexpr int kVideoBitrate = 40'000'000;
// How often sound is fetched while no picture comes.
constexpr int kTickMs = 30;

}  // namespace

void TVWorker::ConnectVideo(TDrop& drop, QSize size, int frameRate) {
    FDrop = &drop;
    TFFmpegWritterVideo& video = FWritter.Video();
    video.Width = size.width();
    video.Height = size.height();
    video.FrameRate = frameRate;
    video.Bitrate = kVideoBitrate;
}

void TVWorker::ConnectSound(TRingBuffer& ringBuffer, const TSoundFormat& format, std::function<bool()> isLost) {
    FRingBuffer = &ringBuffer;
    FIsSoundLost = std::move(isLost);
    FWritter.Audio().FollowFeed(format);
}

void TVWorker::Initialize() {
    TFFmpegChannels channels;
    channels.Set(channelVideo, FDrop != nullptr);
    channels.Set(channelAudio, FRingBuffer != nullptr);
    if (!FWritter.Initialize(FFilename, channels)) throw EError(FWritter.LastError());
    // The writer leaves out a stream that the format has no place for.
    if ((FDrop && FWritter.Video().BufferSize() == 0) || (FRingBuffer && FWritter.Audio().BufferSize() == 0)) {
        throw EError(QString("The format of '%1' cannot hold this recording.").arg(FFilename));
    }
}

void TVWorker::Start(TStopwatch::TClock::time_point zero) {
    FStopwatch.RestartAt(zero);
    FThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void TVWorker::Terminate() {
    FEndClock = FStopwatch.ElapsedMs();
    FThread.request_stop();
}

void TVWorker::Run(const std::stop_token& stop) {
    // Every file of a session counts from the moment its sources started, so that they agree with each other.
    if (FRingBuffer) FSoundFeeder.emplace(*FRingBuffer, FWritter, 0, FStopwatch.Zero());
    while (FDrop && TakePicture()) Tick();
    while (FStopwatch.SleepUntil(FStopwatch.ElapsedMs() + kTickMs, stop)) Tick();

    if (FSoundFeeder) FinishSound();
    FWritter.Commit();
    ReportFailure();
}

bool TVWorker::TakePicture() {
    const std::optional<TStampedPicture> picture = FDrop->Take(std::chrono::milliseconds(kTickMs));
    if (!picture) return true;
    if (picture->Image.isNull()) return false;
    WritePicture(*picture);
    return true;
}

// A picture keeps the time at which it was grabbed. The first one also stands for the moments before it, when the
// screen showed the same, so that the picture starts with the sound at 0 in every file of the session: a reader counts
// a file from its first picture when the sound starts only a little before it, and the files would then disagree.
void TVWorker::WritePicture(const TStampedPicture& picture) {
    TFFmpegWritterVideo& video = FWritter.Video();
    const std::int64_t frame = video.NextPts() == 0 ? 0 : FrameAt(picture.Clock, video.FrameRate);
    if (frame < video.NextPts()) return;
    video.SetNextPts(frame);
    video.LendPicture(picture.Image);
    FWritter.WriteStream(video);
}

void TVWorker::FinishSound() {
    FSoundFeeder->FinishAt(
        Clock(), [this] { return FStopwatch.ElapsedMs(); }, FIsSoundLost);
}

void TVWorker::Tick() {
    if (FSoundFeeder) FSoundFeeder->Feed(Clock());
    ReportFailure();
}

void TVWorker::ReportFailure() {
    if (!FWritter.LastError().isEmpty() && !std::exchange(FHasFailed, true)) OnFailure(FWritter.LastError());
}

}  // namespace recorder
