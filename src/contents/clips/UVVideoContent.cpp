#include "contents/clips/UVVideoContent.h"

#include <QFileInfo>

#include "contents/clips/UVImage.h"
#include "foundation/math/UUtilsTime.h"
#include "foundation/settings/UVApp.h"
#include "media/resources/UUtilsFile.h"
#include "media/resources/UVResourceVideo.h"
#include "model/effects/UFxCollection.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVRenderingParams.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UFiles.h"
#include "platform/base/UNumbers.h"
#include "platform/drawing/UImaging.h"
#include "resources/UGlyphs.h"

namespace {

void DropTransitions(const TVVisualContent& content) {
    content.TransitionIn().Duration = content.TransitionOut().Duration = 0;
}

}  // namespace

TVVideoContent::TVVideoContent() : TVTimedClip(resourceVideo) {
    FIcon = kGlyphItemPicture;
    FCapabilities = {mediaCanResize, mediaCanSplit, mediaCanTrim, mediaCanBuffer};
    FEthnicColor = 0x433201;
}

TVResourceVideo* TVVideoContent::ResourceVideo() const {
    return static_cast<TVResourceVideo*>(Resource());
}

TFFmpegReader* TVVideoContent::Reader() const {
    return Resource() ? &ResourceVideo()->Reader() : nullptr;
}

TSizeF TVVideoContent::FrameSize() const {
    if (!Reader()) return {};
    const TFFmpegReaderVideo& video = Reader()->Video();
    return {static_cast<float>(video.Width()), static_cast<float>(video.Height())};
}

bool TVVideoContent::Load(const QString& fileName) {
    if (!TVTimedClip::Load(fileName)) return false;
    SetSize(FrameSize());
    SetB(A() + Reader()->Duration());
    if (InDuration() + OutDuration() > Duration()) DropTransitions(*this);
    return true;
}

void TVVideoContent::Open(const TDocument& doc, bool loadResources) {
    TVTimedClip::Open(doc, loadResources);
    OpenSourceKeys(doc);
}

TDocument TVVideoContent::Save() const {
    TDocument doc = TVTimedClip::Save();
    SaveSourceKeys(doc);
    return doc;
}

void TVVideoContent::Assign(const TVMedia& source) {
    if (const auto* video = dynamic_cast<const TVVideoContent*>(&source)) {
        SetResource(LoadResource(video->Filename(), resourceVideo));
    }
    TVTimedClip::Assign(source);
}

void TVVideoContent::Refresh() {
    TVTimedClip::Refresh();
    FBitmapClock = kNoFrame;
}

void TVVideoContent::Seek(float position) {
    if (Resource()) ResourceVideo()->StopSeeking();
    TVTimedClip::Seek(position);
}

void TVVideoContent::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    TVTimedClip::PaintContentTo(canvas, m);
    // Seeking a file without a picture would move its sound.
    if (!Reader() || !Reader()->HasVideo()) return;
    if (Buffering() || RenderingParams().Mode == renderingExport) {
        Seek(LocalTime());
    } else {
        ResourceVideo()->Seek(Round<std::int64_t>(SourcePosition()));
    }

    // The reader hands out only finished frames, and shares their pixels: nothing is copied and nothing calls back.
    const TVideoFrame frame = Reader()->Video().Frame();
    FBitmapClock = frame.Image.isNull() ? kNoFrame : frame.Clock;
    PaintBitmap(canvas, m, frame.Image);
}

bool TVVideoContent::SaveFrame(const QString& fileName) {
    return Attempt(FLastError, [&] { WriteFrame(fileName); });
}

void TVVideoContent::WriteFrame(const QString& fileName) {
    if (LowerExtension(fileName) != ".png") throw EError("A frame can only be saved as a PNG file.");
    const TVideoFrame frame = Reader() ? Reader()->Video().Frame() : TVideoFrame{};
    if (frame.Image.isNull()) throw EError("The clip has no frame to save.");
    SaveImage(fileName, StillOf(frame.Image, frame.Clock));
}

QString TVVideoContent::SaveStill(TNewFileName newFileName) {
    // The frame at hand may still be that of an earlier playhead.
    Seek(LocalTime());
    const QString name =
        QFileInfo(Filename()).completeBaseName() + '-' + FormatMilliseconds(Round(SourcePosition()), true);
    QString fileName;
    const bool isSaved = Attempt(FLastError, [&] {
        fileName = (VApp().*newFileName)(ReplaceInvalidFileNameChars(name, '_'));
        WriteFrame(fileName);
    });
    return isSaved ? fileName : QString();
}

TVImage& TVVideoContent::AddStill(const QString& title, const QString& fileName, const TVBasic& pose) const {
    TVImage& image = Group()->Add<TVImage>();
    image.SetTitle(title);
    image.SetSpan(GroupPlayhead(), GroupPlayhead() + kStillDuration);
    image.SetY(Y());
    image.Load(fileName);
    image.FlipH = FlipH;
    image.FlipV = FlipV;
    image.SetCropRect(CropRect());
    image.StoredBasic() = pose;
    image.Fxs().Assign(Fxs());
    Group()->Sort();
    return image;
}

TVImage* TVVideoContent::Shot(const std::function<void()>& beforeChange) {
    const QString fileName = SaveStill(&TVApp::NewVideoShotFileName);
    if (fileName.isEmpty()) return nullptr;
    if (beforeChange) beforeChange();
    TVImage& image = AddStill("Shot", fileName, Basic());
    image.SetY(Y() == 0 ? -MedianTall() / 2 : Y() + std::copysign(1.0f, Y()));
    return &image;
}

TVImage* TVVideoContent::Freeze(const std::function<void()>& beforeChange) {
    const QString fileName = SaveStill(&TVApp::NewVideoFreezeFileName);
    if (fileName.isEmpty()) return nullptr;
    if (beforeChange) beforeChange();
    // Before the split, which cuts the action that may be running.
    const TVBasic pose = Basic();
    MakeRoomForFreeze();
    TVImage& image = AddStill("Freeze", fileName, pose);
    DropTransitions(image);
    image.SetSelected(true);
    return &image;
}

void TVVideoContent::MakeRoomForFreeze() {
    // On an end there is nothing to split: all of the clip lies after the playhead, or none of it.
    const TVMedia& rest = CanSplit() ? Split() : *this;
    Group()->UnselectAll();
    for (TVMedia* item : Group()->Children()) {
        if (item->A() >= GroupPlayhead() && (Y() == 0 || item == &rest)) item->ShiftTime(kStillDuration);
    }
}
