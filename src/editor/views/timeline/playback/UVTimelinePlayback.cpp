#include "editor/views/timeline/playback/UVTimelinePlayback.h"

#include "contents/sound/UVWatcher.h"
#include "editor/views/timeline/UVTimeline.h"
#include "media/output/UFFmpegSDLAudioPlayer.h"
#include "media/output/USDLAudio.h"
#include "model/items/UVRenderingParams.h"

namespace {

constexpr float kFrameRate = 60;

}  // namespace

TVTimelinePlayback::TVTimelinePlayback(TVTimeline& view) : FView(view) {
    FPlayer.OnFrame = [this](float position) { ShowFrame(position); };
    FPlayer.OnCompleted = [this] { Completed(); };
}

TVTimelinePlayback::~TVTimelinePlayback() {
    if (!Playing()) return;
    StopSound();
    RenderingParams().Mode = renderingEdit;
}

void TVTimelinePlayback::Play(float startPos, float endPos, bool mute, bool restore, TEvent<> completed) {
    if (Playing()) return;
    FFmpegSDLAudioPlayer().Finish();
    FRestorePos = restore ? std::optional(startPos) : std::nullopt;
    FCompleted = std::move(completed);

    RenderingParams().Mode = renderingPlay;
    FView.MovePlayhead(startPos);
    StartSound(mute);
    FPlayer.Play(startPos, endPos, kFrameRate);
}

void TVTimelinePlayback::StartSound(bool mute) {
    FFmpegSDLAudioPlayer().OnClaimDevice = [this] { Stop(); };
    FWatcher = std::make_unique<TVWatcher>(*FView.Group());
    FOwnsDevice = FWatcher->StartBuffering() && SDLAudioPlayer().Open();
    if (!FOwnsDevice) return;

    TSDLAudioPlayer& device = SDLAudioPlayer();
    device.Mute = mute;
    device.SetOnCallback(std::bind_front(&TVWatcher::Playback, FWatcher.get()));
    device.Start();
}

void TVTimelinePlayback::StopSound() {
    FFmpegSDLAudioPlayer().OnClaimDevice = {};
    if (std::exchange(FOwnsDevice, false)) {
        TSDLAudioPlayer& device = SDLAudioPlayer();
        device.Stop();
        device.SetOnCallback({});
        device.Mute = false;
    }
    FWatcher->StopBuffering();
}

void TVTimelinePlayback::ShowFrame(float position) {
    FView.MovePlayhead(position);
    // The view turns a page: the playhead goes on from the left edge.
    if (!FView.PlayheadInSight()) FView.HScrollbar.SetPosition(FView.Playhead());
}

void TVTimelinePlayback::Completed() {
    StopSound();
    RenderingParams().Mode = renderingEdit;
    const TEvent<> completed = std::exchange(FCompleted, {});
    if (const std::unique_ptr<TVWatcher> watcher = std::move(FWatcher); FRestorePos) {
        FView.MovePlayhead(*FRestorePos);
        watcher->Seek(false);
    }
    FView.update();
    Broadcast(&FView, messageUpdateSurface);
    // Last, as it may start another playback.
    completed();
}
