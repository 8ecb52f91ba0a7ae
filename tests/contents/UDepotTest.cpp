// The ready-made content of the depot, read as the media library and the importer read it.
#include <set>

#include "contents/UContents.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/settings/UVApp.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVRenderingParams.h"
#include "platform/document/UJson.h"
#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"

namespace {

constexpr QSize kMovieSize = {1280, 720};

QStringList Entries(const QString& folder, QDir::Filters filters, const QStringList& patterns = {}) {
    return QDir(folder).entryList(patterns, filters | QDir::NoDotAndDotDot, QDir::Name);
}

/// The movie at `time`, with the items in the middle of a coloured frame, which a spotlight turns grey.
QImage Frame(TVGroup& items, float time) {
    const TVRenderingScope exporting(renderingExport);
    QImage frame = SolidImage(kMovieSize, QColor(40, 90, 160));
    TDeviceContext context;
    context.SetTarget(&frame);
    context.BeginDraw();
    TD2DCanvas canvas(context);
    items.Playhead = time;
    items.PaintTo(canvas, TMatrix::Translation(kMovieSize.width() / 2.0, kMovieSize.height() / 2.0));
    context.EndDraw();
    return frame;
}

}  // namespace

TEST(DepotTools, HaveTheirCategoriesInOrder) {
    std::vector<std::pair<int, QString>> folders;
    for (const QString& name : Entries(VApp().DirTools(), QDir::Dirs)) {
        const TDocument info = LoadJsonFile(VApp().DirTools() + name + '/' + kFolderInfoFileName);
        EXPECT_FALSE(info["Icon"].AsString().isEmpty()) << name.toStdString();
        folders.emplace_back(info["Order"].AsInteger(), name);
    }
    std::ranges::stable_sort(folders);
    QStringList order;
    for (const auto& [_, name] : folders) order << name;
    EXPECT_EQ(order, QStringList({"Texts", "Titles", "Callouts", "Popups", "Shapes", "Focus"}));
}

TEST(DepotTools, OpenFitTheMovieAndPaintAtRestAndDrawingIn) {
    RegisterContents();
    const QImage blank = SolidImage(kMovieSize, QColor(40, 90, 160));
    std::set<TVMediaType> kinds;
    for (const QString& folder : Entries(VApp().DirTools(), QDir::Dirs)) {
        const QString dir = VApp().DirTools() + folder + '/';
        const QStringList files = Entries(dir, QDir::Files, {"*.qpx-lib"});
        EXPECT_GE(files.size(), 3) << folder.toStdString();
        for (const QString& file : files) {
            SCOPED_TRACE((folder + '/' + file).toStdString());
            TVGroup items;
            EXPECT_NO_THROW(items.OpenChildren(LoadJsonFile(dir + file)["Objects"].AsArray(), true));
            if (items.Children().IsEmpty()) {
                ADD_FAILURE() << "No items";
                continue;
            }
            for (const TVMedia* item : items.Children()) kinds.insert(item->MediaType());

            // Saved around the origin and no larger than the movie, so that it lands whole where it is dropped.
            const TRectF bounds = items.BoundsRect();
            EXPECT_NEAR(bounds.CenterPoint().X, 0, 0.5);
            EXPECT_NEAR(bounds.CenterPoint().Y, 0, 0.5);
            EXPECT_LE(bounds.Width(), kMovieSize.width());
            EXPECT_LE(bounds.Height(), kMovieSize.height());
            EXPECT_EQ(items.Children().First()->A(), 0);

            // A quarter of the way through, as its tile shows it, and halfway through a draw-in.
            EXPECT_GT(LargestDifference(Frame(items, items.ChildrenDuration() / 4), blank), 40);
            EXPECT_GT(LargestDifference(Frame(items, 250), blank), 10);
        }
    }
    const std::set<TVMediaType> everyKindButTheSketch = {
        mediaText,  mediaTitle,       mediaCallout,        mediaPopup,     mediaLine,
        mediaArrow, mediaCircle,      mediaCircleFocus,    mediaRectangle, mediaRectangleFocus,
        mediaStep,  mediaProgressBar, mediaCircleSpotlight};
    EXPECT_EQ(kinds, everyKindButTheSketch);
}

TEST(DepotLibrary, HoldsPicturesAndSoundsThatOpenAsClips) {
    RegisterContents();
    TVGroup root;
    QStringList pictures;
    QStringList sounds = {VApp().DirSounds() + "Takeshot/camera.wav"};
    for (const QString& folder : Entries(VApp().DirLibrary(), QDir::Dirs)) {
        const QString dir = VApp().DirLibrary() + folder + '/';
        EXPECT_TRUE(LoadJsonFile(dir + kFolderInfoFileName)["Order"].IsNumber()) << folder.toStdString();
        for (const QString& file : Entries(dir, QDir::Files, {"*.png"})) pictures << dir + file;
        for (const QString& file : Entries(dir, QDir::Files, {"*.wav"})) sounds << dir + file;
    }
    EXPECT_GE(pictures.size(), 3);
    EXPECT_GE(sounds.size(), 4);
    for (const QString& file : pictures) EXPECT_TRUE(root.Add<TVImage>().Load(file)) << file.toStdString();
    for (const QString& file : sounds) {
        TVAudio& sound = root.Add<TVAudio>();
        EXPECT_TRUE(sound.Load(file)) << file.toStdString();
        EXPECT_GT(sound.Duration(), 100) << file.toStdString();
    }
}
