#include "recorder/encoding/UVWorker.h"

#include "platform/base/UError.h"
#include "recorder/capture/URec.h"

namespace recorder {
namespace {

constexpr int kVideoBitrate = 40'000'000;
// How often sound is fetched while no picture comes.
constexpr int kTickMs = 30;
// Then the sound goes ahead without the picture, well before its ring buffer is full.
constexpr int kFirstPicturePatienceMs = 3000;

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

void TVWorker::Start() {
    FStopwatch.Restart();
    FThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void TVWorker::Terminate() {
    FEndClock = FStopwatch.ElapsedMs();
    FThread.request_stop();
}

void TVWorker::Run(const std::stop_token& stop) {
    while (FDrop && TakePicture()) Tick();
    if (!FOrigin) SetOrigin(0);
    while (FStopwatch.SleepUntil(FStopwatch.ElapsedMs() + kTickMs, stop)) Tick();

    if (FSoundFeeder) FinishSound();
    FWritter.Commit();
    ReportFailure();
}

bool TVWorker::TakePicture() {
    const std::optional<TStampedPicture> picture = FDrop->Take(std::chrono::milliseconds(kTickMs));
    if (!picture) {
        if (!FOrigin && Clock() > kFirstPicturePatienceMs) SetOrigin(0);
        return true;
    }
    if (picture->Image.isNull()) return false;
    WritePicture(*picture);
    return true;
}

void TVWorker::WritePicture(const TStampedPicture& picture) {
    if (!FOrigin) SetOrigin(picture.Clock);
    TFFmpegWritterVideo& video = FWritter.Video();
    const std::int64_t frame = FrameAt(picture.Clock - *FOrigin, video.FrameRate);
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

void TVWorker::SetOrigin(std::int64_t clock) {
    FOrigin = clock;
    if (FRingBuffer) FSoundFeeder.emplace(*FRingBuffer, FWritter, clock);
}

void TVWorker::ReportFailure() {
    if (!FWritter.LastError().isEmpty() && !std::exchange(FHasFailed, true)) OnFailure(FWritter.LastError());
}

}  // namespace recorder
