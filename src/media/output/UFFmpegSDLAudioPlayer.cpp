#include "media/output/UFFmpegSDLAudioPlayer.h"

#include "media/output/USDLAudio.h"
#include "media/reader/UFFmpegReader.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UProcessWide.h"

TFFmpegSDLAudioPlayer::TFFmpegSDLAudioPlayer() = default;

TFFmpegSDLAudioPlayer::~TFFmpegSDLAudioPlayer() {
    Stop();
}

bool TFFmpegSDLAudioPlayer::Start(const QString& fileName, float volume, TEvent<float> progress, TEvent<> completed) {
    if (Running()) return false;

    TSDLAudioPlayer& device = SDLAudioPlayer();
    auto reader = std::make_unique<TFFmpegReader>();
    reader->Audio().SampleRate = device.SampleRate;
    reader->Audio().Channels = device.Channels;
    if (!reader->Open(fileName, {channelAudio})) return false;
    OnClaimDevice();
    if (!device.Open()) return false;

    FReader = std::move(reader);
    Volume = volume;
    FProgress = std::move(progress);
    FCompleted = std::move(completed);
    FReader->StartBuffering();
    device.SetOnCallback([this](std::span<float> stream, float clock, float) { Callback(stream, clock); });
    device.Start();
    return true;
}

void TFFmpegSDLAudioPlayer::Stop() {
    if (!Running()) return;
    SDLAudioPlayer().Stop();
    SDLAudioPlayer().SetOnCallback({});
    FInbox.Clear();
    FReader.reset();
    Volume = 1;
    FProgress = {};
    FCompleted = {};
}

void TFFmpegSDLAudioPlayer::Finish() {
    const TEvent<> completed = FCompleted;
    Stop();
    completed();
}

QString TFFmpegSDLAudioPlayer::Filename() const {
    return FReader ? FReader->Filename() : QString();
}

void TFFmpegSDLAudioPlayer::Callback(std::span<float> stream, float clock) {
    // About one block in four is often enough for a progress ring.
    constexpr int kProgressInterval = 4;
    FReader->Audio().Playback(stream, {.Volume = Volume});

    const float duration = FReader->Duration();
    if (clock >= duration) {
        FInbox.Post([this] { FProgress(1); });
        FInbox.Post([this] { Finish(); });
    } else if (Trunc(clock) % kProgressInterval == 0) {
        FInbox.Post([this, progress = clock / duration] { FProgress(progress); });
    }
}

TFFmpegSDLAudioPlayer& FFmpegSDLAudioPlayer() {
    return ProcessWide<TFFmpegSDLAudioPlayer>(TTeardown::Media);
}
