#include "editor/shell/import/UVImporter.h"

#include <QFileInfo>

#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "controls/dialogs/UVMessageBox.h"
#include "editor/shell/import/USessionLayout.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "media/resources/UUtilsFile.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UAttempt.h"
#include "platform/document/UJson.h"

using editor::VConfig;

namespace {

QString TitleOf(const QString& fileName) {
    return QFileInfo(fileName).completeBaseName();
}

bool LiesIn(const QString& fileName, const QString& folder) {
    return fileName.startsWith(folder, Qt::CaseInsensitive);
}

void SetTransitionDurations(TVVisualContent& item, float in, float out) {
    item.TransitionIn().Duration = in;
    item.TransitionOut().Duration = out;
}

void TakeDefaultTiming(TVMedia& item, float start) {
    item.SetSpan(start, start + VConfig().ObjectDuration);
    if (auto* visual = dynamic_cast<TVVisualContent*>(&item)) {
        SetTransitionDurations(*visual, VConfig().TransitionInDuration, VConfig().TransitionOutDuration);
    }
}

void MoveTo(TVActionContent& item, TPointF point) {
    item.Basic().TranslateX = point.X;
    item.Basic().TranslateY = point.Y;
}

template <class TClip>
TClip* NewClip(TVGroup& group, float start, const QString& fileName, const std::function<void()>& beforeJoining) {
    // The file is loaded apart from the group, which a file that cannot be loaded then never touches.
    TVGroup apart;
    TClip& clip = apart.Add<TClip>();
    clip.SetTitle(TitleOf(fileName));
    clip.SetY(kUnplacedBelow);
    TakeDefaultTiming(clip, start);
    if (!clip.Load(QFileInfo(fileName).absoluteFilePath())) return nullptr;
    if (beforeJoining) beforeJoining();
    clip.SetGroup(group);
    return &clip;
}

/// Ends whatever else is going on, and gives the edited group.
TVGroup& BeginImport() {
    VTimeline().Stop();
    VTextEditor().Close();
    Broadcast(messageEndSketching);
    return *VSurface().Group();
}

/// The undo step, once the import is known to add something and before it does, which leaves nothing selected. An
/// import that adds nothing leaves the history and the movie's mark as they were.
void BeforeChange(TVGroup& group) {
    VHistory().Push();
    group.UnselectAll();
}

void Place(TVMedia& item) {
    item.TryPlaceOnMedian();
    item.SetSelected(true);
}

void EndImport(TVGroup& group, TVMedia* added = nullptr, bool animate = true) {
    group.Sort();
    group.Arrange(animate);
    Broadcast(added, messageObjectAdded);
}

/// `finish` has the last word on the clip before it is placed.
template <class TClip>
bool InsertClip(const QString& fileName, const std::function<void(TClip&)>& finish) {
    TVGroup& group = BeginImport();
    TClip* clip = NewClip<TClip>(group, group.Playhead, fileName, [&group] { BeforeChange(group); });
    if (!clip) return false;
    finish(*clip);
    Place(*clip);
    EndImport(group, clip);
    return true;
}

void Frame(TVResourceContent& clip, const TVCropAndFlip& crop, TPointF point) {
    clip.FlipH = crop.FlipH;
    clip.FlipV = crop.FlipV;
    if (!crop.CropRect.IsEmpty()) clip.SetCropRect(crop.CropRect);
    clip.ScaleTo(VMovie().Width(), VMovie().Height());
    MoveTo(clip, point);
}

/// A transition clip of the library covers the height of the frame, and comes and goes at once.
void CoverFrame(TVVideo& clip) {
    SetTransitionDurations(clip, 0, 0);
    if (clip.Height() > 0) clip.Basic().Scale = VMovie().Height() / clip.Height();
    MoveTo(clip, {});
}

void Dissolve(TVGroup& group, bool isTool) {
    TVMedia& item = *group.Children().First();
    if (isTool && dynamic_cast<TVVisualContent*>(&item)) TakeDefaultTiming(item, item.A());
    item.SetTitle(group.Title());
    group.Ungroup();
}

bool ReadOrReport(const QString& fileName, const std::function<void()>& read) {
    QString error;
    if (Attempt(error, read)) return true;
    TVMessageBox::Execute(QString("Cannot import \"%1\".\r\n\r\n%2").arg(fileName, error), TMessageType::Error);
    return false;
}

}  // namespace

bool TVImporter::ImportFile(const QString& fileName, bool preview, TPointF point) {
    if (IsRecordInfoFile(fileName)) return ImportSessions(fileName);
    if (HasCursorsFile(fileName)) return ImportScreen(fileName, point);
    if (IsVideoFile(fileName)) return ImportVideo(fileName, point);
    if (IsImageFile(fileName)) return ImportImage(fileName, preview, point);
    if (IsAudioFile(fileName)) return ImportAudio(fileName);
    if (IsLibraryFile(fileName)) return ImportLibrary(fileName, point);
    return false;
}

bool TVImporter::ImportImage(const QString& fileName, bool preview, TPointF point) {
    TVCropAndFlip crop;
    if (preview && !VSurface().Shell->CropImage(fileName, crop)) return false;
    return InsertImage(fileName, crop, point);
}

bool TVImporter::ImportAudio(const QString& fileName, const QString& text) {
    return InsertClip<TVAudio>(fileName, [&](TVAudio& clip) {
        clip.Text = text;
        // A fade would swallow the first and the last syllable.
        if (LiesIn(fileName, VApp().DirMyVoiceOvers()) || LiesIn(fileName, VApp().DirMyTextToSpeech())) {
            clip.AudioVolume.FadeIn = false;
            clip.AudioVolume.FadeOut = false;
        }
    });
}

bool TVImporter::ImportImageSequence(const QStringList& fileNames) {
    TVGroup& group = BeginImport();
    // The sequence is made apart from the movie, which pictures that cannot be loaded then never touch.
    TVGroup apart;
    TVGroup& sequence = NewGroup(apart, group.Playhead, "Image Sequence");
    float length = 0;
    for (const QString& fileName : fileNames) {
        TVImage* image = NewImage(sequence, length, fileName);
        if (!image) continue;
        Frame(*image, {}, {});
        image->TryPlaceOnMedian();
        length = image->B();
    }
    if (sequence.Children().IsEmpty()) return false;

    BeforeChange(group);
    sequence.SetGroup(group);
    sequence.SetB(sequence.A() + length);
    sequence.TryPlaceOnMedian();
    sequence.Arrange(false);
    EndImport(group, &sequence, false);
    return true;
}

bool TVImporter::ImportLibrary(const QString& fileName, TPointF point) {
    // The items are read apart from the movie, which a malformed file then never touches.
    TVGroup holder;
    TVGroup& items = NewGroup(holder, 0, TitleOf(fileName));
    const auto read = [&] {
        const TDocument doc = LoadJsonFile(fileName);
        if (doc.Contains("Objects")) items.OpenChildren(doc["Objects"].AsArray(), true);
    };
    if (!ReadOrReport(fileName, read) || items.Children().IsEmpty()) return false;

    TVGroup& group = BeginImport();
    BeforeChange(group);
    items.SetGroup(group);
    items.SetSpan(group.Playhead, group.Playhead + items.ChildrenDuration());
    MoveTo(items, point);
    Place(items);
    if (items.Children().Count() == 1) Dissolve(items, LiesIn(fileName, VApp().DirTools()));
    EndImport(group);
    return true;
}

bool TVImporter::ImportSessions(const QString& fileName) {
    TRecordInfo sessions;
    if (!ReadOrReport(fileName, [&] { sessions = LoadRecordInfo(fileName); })) return false;

    TVGroup& group = BeginImport();
    const bool wasEmpty = group.Children().IsEmpty();
    TSessionLayout layout(group, !wasEmpty, [&group] { BeforeChange(group); });
    for (const TRecordedSession& session : sessions) layout.Append(session);
    if (!layout.HasClips()) return false;

    EndImport(group);
    VTimeline().BringRowsInSight(layout.Clips());
    if (wasEmpty) {
        VMovie().FitCanvas();
        Broadcast(messageMovieResized);
    }
    return true;
}

bool TVImporter::InsertImage(const QString& fileName, const TVCropAndFlip& crop, TPointF point) {
    return InsertClip<TVImage>(fileName, [&](TVImage& clip) { Frame(clip, crop, point); });
}

bool TVImporter::InsertVideo(const QString& fileName, const TVCropAndFlip& crop, TPointF point) {
    return InsertClip<TVVideo>(fileName, [&](TVVideo& clip) {
        Frame(clip, crop, point);
        if (LiesIn(fileName, VApp().DirLibrary() + "Transitions")) CoverFrame(clip);
    });
}

bool TVImporter::InsertScreen(const QString& fileName, const TVCropAndFlip& crop, TPointF point) {
    return InsertClip<TVScreen>(fileName, [&](TVScreen& clip) { Frame(clip, crop, point); });
}

TVGroup& TVImporter::NewGroup(TVGroup& group, float start, const QString& title) {
    TVGroup& child = group.Add<TVGroup>();
    child.SetTitle(title);
    child.SetY(kUnplacedAbove);
    TakeDefaultTiming(child, start);
    return child;
}

TVScreen* TVImporter::NewScreen(TVGroup& group, float start, const QString& fileName,
                                const std::function<void()>& beforeJoining) {
    return NewClip<TVScreen>(group, start, fileName, beforeJoining);
}

TVVideo* TVImporter::NewVideo(TVGroup& group, float start, const QString& fileName,
                              const std::function<void()>& beforeJoining) {
    return NewClip<TVVideo>(group, start, fileName, beforeJoining);
}

TVImage* TVImporter::NewImage(TVGroup& group, float start, const QString& fileName,
                              const std::function<void()>& beforeJoining) {
    return NewClip<TVImage>(group, start, fileName, beforeJoining);
}

TVAudio* TVImporter::NewAudio(TVGroup& group, float start, const QString& fileName,
                              const std::function<void()>& beforeJoining) {
    return NewClip<TVAudio>(group, start, fileName, beforeJoining);
}
