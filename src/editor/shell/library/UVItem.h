// The tiles of the media library: folders and media files, each with its caption, its look and, for files, a thumbnail.
#pragma once

#include <QImage>
#include <QString>
#include <climits>
#include <memory>
#include <vector>

#include "platform/drawing/UGeometry.h"

class TCursorsReader;
class TD2DCanvas;
class TVExplorer;
class TVGroup;
class TVResource;
class TVThumb;

enum TVItemType { itDir, itFile };

/// A square tile, centred on its place in the explorer's content.
class TVItem {
public:
    static constexpr float kSize = 130;
    static constexpr float kCaptionHeight = 20;

    virtual ~TVItem() = default;
    TVItem(const TVItem&) = delete;
    TVItem& operator=(const TVItem&) = delete;

    TVItemType ItemType() const { return FType; }
    const QString& Caption() const { return FCaption; }
    bool CanPlay() const { return FCanPlay; }
    float Width() const { return kSize; }
    float Height() const { return kSize; }
    float TranslateX = 0;
    float TranslateY = 0;
    TMatrix Matrix() const { return TMatrix::Translation(TranslateX, TranslateY); }
    bool Hovered() const { return FHovered; }
    bool Selected() const { return FSelected; }
    virtual void SetSelected(bool selected) { FSelected = selected; }
    /// Where the scrubbing line stands, as a fraction of the width.
    float Playhead() const { return FPlayhead; }

    /// Edges included.
    bool TestHit(float x, float y, const TMatrix& m) const;
    TRectF GetTransformedRect(const TMatrix& m) const;
    void MouseEnter();
    void MouseLeave();
    /// Only while hovered, and only for a tile that can play.
    void MouseMove(float x, float y, const TMatrix& m);

    virtual void PaintTo(TD2DCanvas& canvas, const TMatrix& m);
    void PaintCaption(TD2DCanvas& canvas, const TMatrix& m) const;
    void PaintPlayhead(TD2DCanvas& canvas, const TMatrix& m) const;

protected:
    TVItem(TVExplorer& explorer, TVItemType type) : FExplorer(explorer), FType(type) {}

    TRectF Rect() const { return TRectF::Around({}, kSize / 2, kSize / 2); }
    TRectF IconRect() const;
    void PaintHoverFrame(TD2DCanvas& canvas) const;

    virtual void DoMouseEnter() {}
    virtual void DoMouseLeave() {}
    /// From the tile's top-left corner.
    virtual void DoMouseMove(float x, float y);

    TVExplorer& FExplorer;
    QString FCaption;
    bool FCanPlay = false;

private:
    TVItemType FType;
    bool FSelected = false;
    bool FHovered = false;
    float FPlayhead = 0;
};

class TVItemDir final : public TVItem {
public:
    explicit TVItemDir(TVExplorer& explorer) : TVItem(explorer, itDir) {}

    /// Ends in "/".
    const QString& Directory() const { return FDirectory; }
    /// Also counts the media files and reads the folder's description.
    void SetDirectory(const QString& directory);
    int Count() const { return FCount; }
    /// A glyph of the icon font, shown as a badge; empty for none.
    const QString& Icon() const { return FIcon; }
    /// Folders sort by this first.
    int Order() const { return FOrder; }

    void PaintTo(TD2DCanvas& canvas, const TMatrix& m) override;

private:
    QString FDirectory;
    int FCount = 0;
    QString FIcon;
    int FOrder = INT_MAX;
};

class TVItemFile : public TVItem {
public:
    const QString& Filename() const { return FFilename; }
    /// The caption is the name without folder and extension.
    void SetFilename(const QString& fileName);
    /// The cached picture, or null.
    TVThumb* Thumb() const;
    /// False when the file cannot be shown, and the tile is then dropped.
    virtual bool Load();

    void PaintTo(TD2DCanvas& canvas, const TMatrix& m) override;

protected:
    explicit TVItemFile(TVExplorer& explorer) : TVItem(explorer, itFile) {}

    /// Makes the cache entry, or leaves the tile without one.
    virtual bool MakeThumb() = 0;

    int FThumbIndex = -1;
    /// What the tile shows in place of the thumbnail's pixels, made on first paint.
    QImage FBitmap;

private:
    QString FFilename;
};

class TVItemImage final : public TVItemFile {
public:
    explicit TVItemImage(TVExplorer& explorer) : TVItemFile(explorer) {}

    /// The longer side 260 pixels, the other in proportion.
    static QSize ThumbSize(QSize picture);

protected:
    bool MakeThumb() override;
};

/// A tile that shows a private group of items, and scrubs through it under the mouse.
class TVItemD2D : public TVItemFile {
public:
    static constexpr int kThumbSide = 260;

    ~TVItemD2D() override;

    TVGroup& Group() const { return *FGroup; }
    /// The group at `time`, in milliseconds, as a thumbnail-sized picture.
    QImage Render(float time, bool isExport);
    /// Shows the frame at the playhead again, as when a video frame it waited for arrived.
    void RenderPlayhead();

protected:
    explicit TVItemD2D(TVExplorer& explorer);

    /// Fills the group; false when the file cannot be shown. Whatever the group held is dropped on failure.
    virtual bool LoadGroup() = 0;
    bool Load() final;
    bool MakeThumb() override;
    void DoMouseLeave() override;
    void DoMouseMove(float x, float y) override;

private:
    void Fit();
    /// Frees the group's items, and the readers that they brought.
    void ReleaseGroup();

    std::unique_ptr<TVGroup> FGroup;
    /// Maps the group's space into the thumbnail: its items, and 10 units around them, fill it centred.
    TMatrix FD2DMatrix;
    /// The resources that the group's load added, which only this tile uses.
    std::vector<TVResource*> FResources;
    /// The cursor tracks that the group's load added, by their place in the list.
    std::vector<std::pair<int, std::shared_ptr<const TCursorsReader>>> FTracks;
};

class TVItemVideo final : public TVItemD2D {
public:
    explicit TVItemVideo(TVExplorer& explorer) : TVItemD2D(explorer) {}

protected:
    bool LoadGroup() override;
};

/// A library item: a ".qpx-lib" file of items saved at time 0 around the origin.
class TVItemQPXLIB final : public TVItemD2D {
public:
    explicit TVItemQPXLIB(TVExplorer& explorer) : TVItemD2D(explorer) {}

protected:
    bool LoadGroup() override;
};

/// Plays its file while selected.
class TVItemAudio final : public TVItemFile {
public:
    explicit TVItemAudio(TVExplorer& explorer) : TVItemFile(explorer) {}
    ~TVItemAudio() override { Stop(); }

    void SetSelected(bool selected) override;
    /// Of the preview.
    float Progress() const { return FProgress; }
    bool Playing() const { return FPlaying; }
    /// Ends this tile's preview, if it plays.
    void Stop();

    void PaintTo(TD2DCanvas& canvas, const TMatrix& m) override;

protected:
    bool MakeThumb() override { return true; }

private:
    float FProgress = 0;
    bool FPlaying = false;
};
