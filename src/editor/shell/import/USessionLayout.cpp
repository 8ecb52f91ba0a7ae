#include "editor/shell/import/USessionLayout.h"

#include "contents/clips/UVAudio.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "editor/shell/import/UVImporter.h"
#include "media/resources/UUtilsFile.h"
#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxMask.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"

namespace {

constexpr float kInsetShare = 0.25f;
constexpr float kMinInsetBox = 300;
constexpr float kInsetMargin = 20;

TSizeF ShownSize(const TVResourceContent& clip) {
    return {clip.Width() * clip.Basic().Scale, clip.Height() * clip.Basic().Scale};
}

/// In the bottom right corner of a desktop that is centred on the origin.
void MakeInset(TVResourceContent& webcam, TSizeF desktop) {
    webcam.Fxs().Item<TFxBorder>()->Enabled = true;
    webcam.Fxs().Item<TFxMask>()->Enabled = true;
    webcam.ScaleTo(std::max(desktop.Width * kInsetShare, kMinInsetBox),
                   std::max(desktop.Height * kInsetShare, kMinInsetBox));
    const TSizeF inset = ShownSize(webcam);
    webcam.Basic().TranslateX = (desktop.Width - inset.Width) / 2 - kInsetMargin;
    webcam.Basic().TranslateY = (desktop.Height - inset.Height) / 2 - kInsetMargin;
}

}  // namespace

TSessionLayout::TSessionLayout(TVGroup& group, bool fitToMovie, std::function<void()> beforeFirstClip)
    : FGroup(group),
      FFitToMovie(fitToMovie),
      FStart(group.ChildrenDuration()),
      FBeforeFirstClip(std::move(beforeFirstClip)) {}

void TSessionLayout::Append(const TRecordedSession& session) {
    FDesktop.reset();
    float end = FStart;
    for (const QString& fileName : session.Files) {
        TVMedia* clip = AddClip(fileName);
        if (!clip) continue;
        clip->TryPlaceOnMedian();
        end = std::max(end, clip->B());
        FClips.push_back(clip);
    }
    FStart = end;
}

TVMedia* TSessionLayout::AddClip(const QString& fileName) {
    const auto beforeJoining = [this] {
        if (FBeforeFirstClip) std::exchange(FBeforeFirstClip, nullptr)();
    };
    if (HasCursorsFile(fileName)) return Frame(TVImporter::NewScreen(FGroup, FStart, fileName, beforeJoining), true);
    if (IsVideoFile(fileName)) return Frame(TVImporter::NewVideo(FGroup, FStart, fileName, beforeJoining), false);
    return IsAudioFile(fileName) ? TVImporter::NewAudio(FGroup, FStart, fileName, beforeJoining) : nullptr;
}

TVMedia* TSessionLayout::Frame(TVResourceContent* clip, bool isScreen) {
    if (!clip) return nullptr;
    if (FFitToMovie) clip->ScaleTo(VMovie().Width(), VMovie().Height());
    if (isScreen || clip->Title().contains("desktop", Qt::CaseInsensitive)) {
        FDesktop = ShownSize(*clip);
    } else if (FDesktop && clip->Title().contains("webcam", Qt::CaseInsensitive)) {
        MakeInset(*clip, *FDesktop);
    }
    return clip;
}
