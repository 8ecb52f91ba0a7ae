#include "media/writers/UMFWritter.h"

#include "media/writers/UMFFastStart.h"
#include "platform/base/UFiles.h"
#include "platform/base/UNumbers.h"
#include "platform/mp4/UMp4Sink.h"

namespace {

constexpr double kTicksPerSecond = 10'000'000;
constexpr int kTicksPerFastStartUnit = 1000;
constexpr int kFeedSamples = 1024;
constexpr const char* kCannotCreate = "Cannot create sink writter";

}  // namespace

bool MFApiAvailable() {
    return TMp4Sink::IsAvailable();
}

void TMFWritterVideo::Open(TMp4Sink& sink) {
    FEncoder = &sink.AddVideo({.Width = Width, .Height = Height, .FrameRate = FrameRate, .Bitrate = Bitrate}, Crf);
    FSampleDuration = Round(kTicksPerSecond / FrameRate);
    AllocateBuffer();
}

void TMFWritterVideo::Encode() {
    FEncoder->Write(PullPicture(), FSampleTime / FSampleDuration);
    FSampleTime += FSampleDuration;
}

void TMFWritterAudio::Open(TMp4Sink& sink) {
    FEncoder = &sink.AddAudio({.Feed = FeedFormat(), .SampleRate = SampleRate, .Channels = Channels});
    FSampleDuration = Round(kTicksPerSecond * kFeedSamples / FeedSampleRate);
    AllocateBuffer(kFeedSamples);
}

void TMFWritterAudio::Encode() {
    FEncoder->Write(Buffer(), PullBlock());
    FSampleTime += FSampleDuration;
}

TMFWritter::TMFWritter(const QString& filename) : FFilename(filename) {}

TMFWritter::~TMFWritter() = default;

bool TMFWritter::Initialize(TFFmpegChannels channels) {
    FChannels = channels;
    FLastError.clear();
    if (Open(channels)) return true;
    FSink.reset();
    return false;
}

bool TMFWritter::Open(TFFmpegChannels channels) {
    const auto step = [this](const char* failure, const auto& work) {
        QString cause;
        if (TryEncoding(cause, work)) return true;
        // The cause names the file and says what the system refused.
        FLastError = QString("%1. %2").arg(failure, cause);
        return false;
    };
    if (LowerExtension(FFilename) != ".mp4") {
        FLastError = kCannotCreate;
        return false;
    }
    // The file comes last, so that settings which the encoders refuse do not cost an existing one.
    return step(kCannotCreate, [&] { FSink = std::make_unique<TMp4Sink>(FFilename); }) &&
           (!channels.Contains(channelVideo) || step("Cannot add video stream", [&] { FVideo.Open(*FSink); })) &&
           (!channels.Contains(channelAudio) || step("Cannot add audio stream", [&] { FAudio.Open(*FSink); })) &&
           step(kCannotCreate, [&] { FSink->OpenFile(); }) &&
           step("Cannot begin writting", [&] { FSink->BeginWriting(); });
}

bool TMFWritter::WriteFrame() {
    return FSink && FLastError.isEmpty() && !FChannels.IsEmpty() && TryEncoding(FLastError, [this] { Encode(); });
}

void TMFWritter::Encode() {
    if (!FChannels.Contains(channelVideo)) return FAudio.Encode();
    while (FChannels.Contains(channelAudio) && FAudio.SampleTime() < FVideo.SampleTime()) FAudio.Encode();
    FVideo.Encode();
}

bool TMFWritter::Commit() {
    if (!FSink) return false;
    TryEncoding(FLastError, [this] { FSink->Finish(); });
    FSink.reset();
    if (!FLastError.isEmpty()) return false;
    MakeMP4FastStart(FFilename, FVideo.SampleTime() / kTicksPerFastStartUnit);
    return true;
}
