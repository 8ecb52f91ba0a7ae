#include "editor/shell/library/UVItem.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "contents/clips/UVVideo.h"
#include "contents/cursors/UCursorsCollection.h"
#include "editor/shell/library/UVExplorer.h"
#include "editor/shell/library/UVThumbCollection.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/settings/UVApp.h"
#include "media/output/UFFmpegSDLAudioPlayer.h"
#include "media/resources/UUtilsFile.h"
#include "media/resources/UVResourceAudio.h"
#include "media/resources/UVResourceCollection.h"
#include "media/resources/UVResourceVideo.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UFiles.h"
#include "platform/base/UScope.h"
#include "platform/document/UJson.h"
#include "platform/drawing/UImaging.h"
#include "platform/text/UFonts.h"
#include "resources/UGlyphs.h"

namespace {

constexpr TColor kTileColor = 0x2E2620;
constexpr TColor kSelectedColor = 0xFEB619;
constexpr TColor kHoverColor = 0x0000FF;
constexpr TColor kMatchColor = 0x0080FF;
constexpr TColor kBadgeColor = 0x3FD0F4;
constexpr TColor kPlayheadColor = 0x0000FF;
constexpr TColor kProgressColor = 0x0000FF;
constexpr int kCountFontPoints = 8;
constexpr int kBadgeFontPoints = 10;
constexpr float kBadgePaddingX = 4;
constexpr float kBadgePaddingY = 5;
/// The group's items keep this far from the thumbnail's edges, in the group's units.
constexpr float kFitMargin = 10;

const TTextFlags kCaptionFlags = {TTextFlag::SingleLine, TTextFlag::VerticalCenter, TTextFlag::NoPrefix};
const TTextFlags kCenteredFlags = {TTextFlag::SingleLine, TTextFlag::VerticalCenter, TTextFlag::Center,
                                   TTextFlag::NoPrefix, TTextFlag::NoClip};

bool IsMediaFile(const QString& fileName) {
    return IsImageFile(fileName) || IsVideoFile(fileName) || IsAudioFile(fileName) || IsLibraryFile(fileName);
}

void SetGlyphFont(TD2DCanvas& canvas, TColor color, float height) {
    canvas.SetFont(color, 10, kIconFontFamily);
    canvas.Font.Height = -static_cast<int>(std::nearbyint(height));
}

}  // namespace

// -- TVItem

bool TVItem::TestHit(float x, float y, const TMatrix& m) const {
    const std::optional<TMatrix> inverse = (Matrix() * m).Inverted();
    if (!inverse) return false;
    const TPointF local = inverse->Map({x, y});
    const TRectF rect = Rect();
    return local.X >= rect.Left && local.X <= rect.Right && local.Y >= rect.Top && local.Y <= rect.Bottom;
}

TRectF TVItem::GetTransformedRect(const TMatrix& m) const {
    const TMatrix total = Matrix() * m;
    TRectF rect{};
    rect.SetTopLeft(total.Map(Rect().TopLeft()));
    rect.SetBottomRight(total.Map(Rect().BottomRight()));
    return rect;
}

void TVItem::MouseEnter() {
    if (FHovered) return;
    FHovered = true;
    DoMouseEnter();
}

void TVItem::MouseLeave() {
    if (!FHovered) return;
    FHovered = false;
    DoMouseLeave();
}

void TVItem::MouseMove(float x, float y, const TMatrix& m) {
    if (!FHovered || !FCanPlay) return;
    const std::optional<TMatrix> inverse = (Matrix() * m).Inverted();
    if (!inverse) return;
    const TPointF local = inverse->Map({x, y}) - Rect().TopLeft();
    DoMouseMove(local.X, local.Y);
}

void TVItem::DoMouseMove(float x, float) {
    if (FCanPlay) FPlayhead = std::clamp(x / Width(), 0.0f, 1.0f);
}

TRectF TVItem::IconRect() const {
    TRectF rect = Rect();
    rect.Bottom -= kCaptionHeight;
    return rect;
}

void TVItem::PaintTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    canvas.SetBrush(kTileColor);
    canvas.FillRectangle(Rect());
    if (FSelected) {
        canvas.SetPen(kSelectedColor, 4);
        canvas.DrawRectangle(Rect().Inflated(2, 2));
    }
}

void TVItem::PaintHoverFrame(TD2DCanvas& canvas) const {
    if (!FHovered || FSelected) return;
    canvas.SetPen(kHoverColor, 2, TPenStyle::Solid, 0.8f);
    canvas.DrawRectangle(Rect().Inflated(2, 2));
}

void TVItem::PaintCaption(TD2DCanvas& canvas, const TMatrix& m) const {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    TRectF strip = Rect();
    strip.Top = strip.Bottom - kCaptionHeight;
    canvas.SetBrush(kBlack, TBrushStyle::Solid, 0.7f);
    canvas.FillRectangle(strip);

    const TRectF text = strip.Inflated(-4, -2);
    canvas.SetFont(kWhite, 8, kDefaultFontFamily);
    canvas.Font.Height = -static_cast<int>(std::nearbyint(kCaptionHeight * 0.5f));
    const QString& filter = FExplorer.Filter();
    const qsizetype match = filter.isEmpty() ? -1 : FCaption.indexOf(filter, 0, Qt::CaseInsensitive);
    if (match >= 0) {
        const float left = text.Left + canvas.TextExtent(FCaption.left(match)).Width;
        const float right = text.Left + canvas.TextExtent(FCaption.left(match + filter.size())).Width;
        const TRectF marked = TRectF::Intersect({left, text.Top, right, text.Bottom}, text);
        canvas.SetBrush(kMatchColor);
        if (!marked.IsEmpty()) canvas.FillRectangle(marked);
        canvas.SetFontColor(kWhite);
    }
    const TClipScope clip(canvas.DeviceContext(), text);
    canvas.TextRect(text, FCaption, kCaptionFlags);
}

void TVItem::PaintPlayhead(TD2DCanvas& canvas, const TMatrix& m) const {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    const TRectF rect = Rect();
    const float x = rect.Left + FPlayhead * Width();
    canvas.SetPen(kPlayheadColor, 2, TPenStyle::Solid, 0.8f);
    canvas.DrawVerticalLine(x, rect.Top, rect.Bottom);
}

// -- TVItemDir

void TVItemDir::SetDirectory(const QString& directory) {
    FDirectory = WithTrailingSlash(directory);
    FCaption = QFileInfo(FDirectory.chopped(1)).fileName();

    const QDir dir(FDirectory);
    FCount = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) FCount += IsMediaFile(name);

    FIcon.clear();
    FOrder = INT_MAX;
    const QString infoFile = FDirectory + kFolderInfoFileName;
    if (!QFileInfo(infoFile).isFile()) return;
    QString error;
    // An unreadable description leaves the folder as one without; each key stands on its own.
    Attempt(error, [&] {
        const TDocument info = LoadJsonFile(infoFile);
        if (info["Icon"].Is<QString>()) FIcon = info["Icon"].AsString();
        if (info["Order"].Is<std::int32_t>()) FOrder = info["Order"].AsInteger();
    });
}

void TVItemDir::PaintTo(TD2DCanvas& canvas, const TMatrix& m) {
    TVItem::PaintTo(canvas, m);
    PaintHoverFrame(canvas);
    const TRectF icon = IconRect();
    SetGlyphFont(canvas, kWhite, icon.Height() / 2);
    canvas.TextRect(icon, QString(kGlyphFolder), kCenteredFlags);

    if (FCount > 0) {
        canvas.SetFont(kWhite, kCountFontPoints, kDefaultFontFamily);
        const TRectF corner{icon.Left, icon.Top, icon.Right - 4, icon.Bottom - 2};
        canvas.TextRect(corner, QString::number(FCount),
                        {TTextFlag::SingleLine, TTextFlag::Bottom, TTextFlag::Right, TTextFlag::NoPrefix});
    }
    if (!FIcon.isEmpty()) {
        canvas.SetFont(kBlack, kBadgeFontPoints, kIconFontFamily);
        const TSizeF extent = canvas.TextExtent(FIcon);
        const float width = extent.Width + 2 * kBadgePaddingX;
        const float height = extent.Height + 2 * kBadgePaddingY;
        const TRectF rect = Rect();
        const TRectF badge = TRectF{rect.Right - width, rect.Top, rect.Right, rect.Top + height}.Shifted(-width / 2, 0);
        canvas.SetBrush(kBadgeColor);
        canvas.FillRectangle(badge);
        canvas.SetFontColor(kBlack);
        canvas.TextRect(badge, FIcon, kCenteredFlags);
    }
}

// -- TVItemFile

void TVItemFile::SetFilename(const QString& fileName) {
    FFilename = fileName;
    FCaption = QFileInfo(fileName).completeBaseName();
}

TVThumb* TVItemFile::Thumb() const {
    return ThumbCollection().At(FThumbIndex);
}

bool TVItemFile::Load() {
    FThumbIndex = ThumbCollection().FindCurrent(FFilename);
    return FThumbIndex != TVThumbCollection::kNone || MakeThumb();
}

void TVItemFile::PaintTo(TD2DCanvas& canvas, const TMatrix& m) {
    TVItem::PaintTo(canvas, m);
    const TVThumb* thumb = Thumb();
    if (!thumb || thumb->Width() <= 0 || thumb->Height() <= 0) return;
    if (FBitmap.isNull()) FBitmap = thumb->Image();

    const float scale =
        std::min({(Width() - Width() / 4) / FBitmap.width(), (Height() - Height() / 4) / FBitmap.height(), 1.0f});
    const TRectF target = TRectF::Around({}, FBitmap.width() * scale / 2, FBitmap.height() * scale / 2);
    canvas.DeviceContext().DrawImage(FBitmap, target, {.Interpolation = TInterpolation::Linear});
}

// -- TVItemImage

QSize TVItemImage::ThumbSize(QSize picture) {
    constexpr float side = TVItemD2D::kThumbSide;
    const float aspect = static_cast<float>(picture.width()) / static_cast<float>(picture.height());
    const auto round = [](float value) { return std::max(1, static_cast<int>(std::nearbyint(value))); };
    return aspect > 1 ? QSize(round(side), round(side / aspect)) : QSize(round(side * aspect), round(side));
}

bool TVItemImage::MakeThumb() {
    QString error;
    QImage picture;
    if (!Attempt(error, [&] { picture = LoadImage(Filename()); }) || picture.isNull()) return false;

    TVThumbCollection& thumbs = ThumbCollection();
    thumbs.AllocThumb().SetImage(Filename(), ScaleImage(picture, ThumbSize(picture.size())));
    FThumbIndex = thumbs.Count() - 1;
    return true;
}

// -- TVItemD2D

TVItemD2D::TVItemD2D(TVExplorer& explorer) : TVItemFile(explorer), FGroup(std::make_unique<TVGroup>()) {
    FCanPlay = true;
}

TVItemD2D::~TVItemD2D() {
    ReleaseGroup();
}

bool TVItemD2D::Load() {
    TVResourceCollection& resources = VResourceCollection();
    const std::size_t firstNew = resources.Items().size();
    const QStringList errors = resources.Errors();
    const int firstTrack = CursorsCollection().Count();
    bool isLoaded = false;
    {
        // The tile's media outlive a new movie, which clears the collection.
        const TScopedValue keep(resources.DoNotRemove, true);
        QString error;
        isLoaded = Attempt(error, [&] { isLoaded = LoadGroup(); }) && isLoaded;
    }
    // Sounds and videos have a resource for each load, so those that appeared are this tile's alone.
    for (std::size_t i = firstNew; i < resources.Items().size(); ++i) {
        TVResource* resource = resources.Items()[i].get();
        if (resource->ResourceType() != resourceImage) FResources.push_back(resource);
    }
    for (int index = firstTrack; index < CursorsCollection().Count(); ++index) {
        FTracks.emplace_back(index, CursorsCollection().At(index));
    }
    // What the library cannot show is no error of the movie's.
    resources.ClearErrors();
    for (const QString& fileName : errors) resources.AddError(fileName);

    if (!isLoaded) {
        ReleaseGroup();
        return false;
    }
    FGroup->SetTitle(Caption());
    FGroup->SetA(0);
    FGroup->SetB(FGroup->ChildrenDuration());
    Fit();
    return TVItemFile::Load();
}

void TVItemD2D::ReleaseGroup() {
    FGroup->Clear();
    TVResourceCollection& resources = VResourceCollection();
    for (auto resource = FResources.rbegin(); resource != FResources.rend(); ++resource) {
        // Removing the last resource moves no other, so the undo steps of the movie still find theirs by index.
        if (resources.RemoveLast(*resource)) continue;
        (*resource)->DoNotRemove = false;
        if (auto* video = dynamic_cast<TVResourceVideo*>(*resource)) {
            video->StopSeeking();
            video->Reader().Close();
        } else if (auto* audio = dynamic_cast<TVResourceAudio*>(*resource)) {
            audio->Reader().Close();
        }
    }
    FResources.clear();
    for (auto track = FTracks.rbegin(); track != FTracks.rend(); ++track) {
        CursorsCollection().Release(track->first, track->second);
    }
    FTracks.clear();
}

void TVItemD2D::Fit() {
    const TRectF bounds = FGroup->BoundsRect().Inflated(kFitMargin, kFitMargin);
    constexpr float half = kThumbSide / 2.0f;
    const float scale = bounds.IsEmpty() ? 1 : std::min(kThumbSide / bounds.Width(), kThumbSide / bounds.Height());
    FD2DMatrix = TMatrix::Translation(half, half) * TMatrix::Scale(scale, scale, {half, half});
}

QImage TVItemD2D::Render(float time, bool isExport) {
    QImage image = TransparentImage({kThumbSide, kThumbSide});
    TD2DCanvas canvas;
    canvas.SetTarget(&image);
    const TVRenderingScope mode(isExport ? renderingExport : renderingScrub);
    FGroup->Playhead = time;
    canvas.BeginDraw();
    canvas.Clear(kTransparent);
    TVMovie::PaintActionContentsTo(canvas, FD2DMatrix, *FGroup);
    canvas.EndDraw();
    canvas.SetTarget(nullptr);
    return image;
}

void TVItemD2D::RenderPlayhead() {
    if (Hovered() && !FBitmap.isNull()) FBitmap = Render(FGroup->Duration() * Playhead(), false);
}

bool TVItemD2D::MakeThumb() {
    TVThumbCollection& thumbs = ThumbCollection();
    thumbs.AllocThumb().SetImage(Filename(), Render(FGroup->Duration() / 4, true));
    FThumbIndex = thumbs.Count() - 1;
    return true;
}

void TVItemD2D::DoMouseLeave() {
    if (const TVThumb* thumb = Thumb(); thumb && !FBitmap.isNull()) FBitmap = thumb->Image();
}

void TVItemD2D::DoMouseMove(float x, float y) {
    TVItemFile::DoMouseMove(x, y);
    RenderPlayhead();
}

// -- TVItemVideo and TVItemQPXLIB

bool TVItemVideo::LoadGroup() {
    return Group().Add<TVVideo>().Load(Filename());
}

bool TVItemQPXLIB::LoadGroup() {
    const TDocument doc = LoadJsonFile(Filename());
    if (doc.Contains("Objects")) Group().OpenChildren(doc["Objects"].AsArray(), true);
    return true;
}

// -- TVItemAudio

void TVItemAudio::SetSelected(bool selected) {
    TFFmpegSDLAudioPlayer& player = FFmpegSDLAudioPlayer();
    if (selected) {
        FProgress = 0;
        player.Stop();
        TVExplorer* explorer = &FExplorer;
        FPlaying = player.Start(
            Filename(), 1.0f,
            [this, explorer](float progress) {
                FProgress = progress;
                explorer->update();
            },
            [this, explorer] {
                FProgress = 0;
                FPlaying = false;
                explorer->update();
            });
    } else {
        Stop();
    }
    TVItemFile::SetSelected(selected);
}

void TVItemAudio::Stop() {
    // The player is shared: a preview that another tile or panel started is not this tile's to end.
    TFFmpegSDLAudioPlayer& player = FFmpegSDLAudioPlayer();
    if (FPlaying && player.Running() && player.Filename() == Filename()) player.Stop();
    FPlaying = false;
    if (FProgress != 0) {
        FProgress = 0;
        FExplorer.update();
    }
}

void TVItemAudio::PaintTo(TD2DCanvas& canvas, const TMatrix& m) {
    TVItemFile::PaintTo(canvas, m);
    PaintHoverFrame(canvas);
    const TRectF icon = IconRect();
    SetGlyphFont(canvas, Selected() ? kWhite : kGray, icon.Height() / 3);
    canvas.TextRect(icon.Shifted(2, -2), QString(kGlyphPlay), kCenteredFlags);
    if (Selected() && FProgress > 0) {
        canvas.SetPen(kProgressColor, 5, TPenStyle::Solid, 0.9f);
        canvas.DrawGeometry(CreateArcGeometry(0, FProgress * 360, icon.CenterPoint(), icon.Width() / 4));
    }
}
