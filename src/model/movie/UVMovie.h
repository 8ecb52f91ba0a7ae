// The movie being edited: its items, its canvas and its export settings, and the files that hold them.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "foundation/bus/UPropTypes.h"
#include "model/movie/UVFormatCollection.h"
#include "model/movie/UVMovieCustom.h"
#include "model/movie/UVMoviePlayer.h"
#include "platform/base/UEvent.h"
#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVGroup;

class TVMovie {
public:
    TVMovie();
    ~TVMovie();

    /// The same group for as long as the movie lives.
    TVGroup& Root() const { return *FRoot; }
    static std::vector<TPropPage> Pages() { return {propMovieSizeColor}; }

    // The canvas. A change marks the movie modified.
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { Change(FColor, color); }
    int Width() const { return FWidth; }
    void SetWidth(int width) { Change(FWidth, width); }
    int Height() const { return FHeight; }
    void SetHeight(int height) { Change(FHeight, height); }
    /// In movie coordinates, whose origin is its centre.
    TRectF Frame() const;
    /// Centres the items and gives the canvas their size. Nothing for a movie that shows nothing.
    void FitCanvas();

    // The export settings. Whoever changes them calls `SetModified`.
    TVFormatCollection& Formats() { return FFormats; }
    TVMovieCustom& Custom() { return FCustom; }
    TVMoviePlayer& Player() { return FPlayer; }

    /// Whether there are changes that the movie's file lacks. The history sets it for every edit, undo and redo;
    /// an edit without an undo step sets it by hand.
    bool Modified() const { return FModified; }
    void SetModified(bool modified = true);
    TEvent<> OnModifiedChanged;

    /// Absolute. A movie that was never saved has a name that no file has.
    const QString& Filename() const { return FFilename; }
    /// Without folder and extension.
    QString Name() const;
    /// The default export path: "Demo/MP4/Demo.mp4" beside "Demo.qpx". Throws like `TVFormatCollection::Selected`.
    QString Output() const;

    /// Starts a blank movie under a fresh name. Throws `EFileError` when the movies folder cannot be made.
    void Init();
    /// Adds copies of the items of `source`, and takes its canvas.
    void Assign(const TVMovie& source);

    // A file operation that fails says why in `LastError`, and leaves every existing file as it was.
    /// A missing file changes nothing; any other failure leaves a blank movie under a fresh name.
    /// Without `loadResources`, items are bound by index to the resources that are loaded already.
    [[nodiscard]] bool Open(const QString& fileName, bool loadResources = true);
    /// Writes the movie's own file, after which it is not modified.
    [[nodiscard]] bool Save();
    /// Writes a copy.
    [[nodiscard]] bool Save(const QString& fileName);
    /// Makes `fileName` the movie's own file, unless it cannot be written.
    [[nodiscard]] bool SaveAs(const QString& fileName);
    /// Writes a package of the project and every media file that it uses.
    [[nodiscard]] bool SaveZip(const QString& fileName);
    /// Unpacks a package into a fresh folder beside it and gives its project file, for `Open`. Empty on failure.
    [[nodiscard]] QString OpenZip(const QString& fileName);
    const QString& LastError() const { return FLastError; }

    /// Fills the frame, and leaves `view` as the transform of the canvas.
    void PaintBackgroundTo(TD2DCanvas& canvas, const TMatrix& view) const;
    /// Paints the items of `group` that are active at its playhead, bottom first, each at its opacity.
    static void PaintActionContentsTo(TD2DCanvas& canvas, const TMatrix& view, TVGroup& group);

private:
    void Clear();
    void Read(const TDocument& doc, bool loadResources);
    TDocument Write() const;
    void Change(int& field, int value);

    std::unique_ptr<TVGroup> FRoot;
    QString FFilename;
    TColor FColor = kBlack;
    int FWidth = 0;
    int FHeight = 0;
    TVFormatCollection FFormats;
    TVMovieCustom FCustom;
    TVMoviePlayer FPlayer;
    bool FModified = false;
    QString FLastError;
};

TVMovie& VMovie();
