#include "editor/shell/library/UVExplorer.h"

#include "contents/clips/UVScreen.h"
#include "contents/cursors/UCursorsCollection.h"
#include "editor/shell/library/ULibraryFixture.h"
#include "editor/shell/library/UVThumbCollection.h"
#include "media/output/UFFmpegSDLAudioPlayer.h"
#include "media/resources/UUtilsFile.h"
#include "media/resources/UVResourceCollection.h"
#include "support/UTestMedia.h"
#include "support/UTestRecording.h"
#include "support/UTestSoundFile.h"

namespace {

TEST(LibraryTiles, PictureTheLongerSideAt260Pixels) {
    const struct {
        QSize picture, thumb;
    } cases[] = {{{1000, 500}, {260, 130}}, {{300, 600}, {130, 260}}, {{100, 100}, {260, 260}}, {{2000, 3}, {260, 1}}};
    for (const auto& [picture, thumb] : cases) EXPECT_EQ(TVItemImage::ThumbSize(picture), thumb) << picture.width();
}

TEST_F(LibraryOnDisplay, SortsFoldersByTheirOrderBeforeFilesByCaption) {
    const QString root = MakeFolder("Lib");
    MakeFolder("Lib/Callouts");
    MakeFolder("Lib/Shapes", {{"Order", 99}});
    MakeFolder("Lib/Texts", {{"Order", 1}, {"Icon", "#"}});
    MakeFolder("Lib/Broken");
    MakeFile("Lib/Broken/info.qpx-folder", "{\"Order\": ");
    MakeImage("Lib/Shapes/One.png", {4, 4});
    MakeImage("Lib/Shapes/Two.jpg", {4, 4});
    MakeFile("Lib/Shapes/Notes.txt", "not media");
    MakeImage("Lib/a.png", {1000, 500});
    MakeImage("Lib/B.png", {300, 600});
    MakeFile("Lib/Readme.txt", "not media");

    Explorer.SetDirectory(root);
    EXPECT_EQ(Captions(), QStringList({"Texts", "Shapes", "Broken", "Callouts", "B", "a"}));
    const auto& texts = static_cast<const TVItemDir&>(Tile("Texts"));
    EXPECT_EQ(texts.Icon(), "#");
    EXPECT_EQ(texts.Directory(), root + "Texts/");
    EXPECT_EQ(static_cast<const TVItemDir&>(Tile("Shapes")).Count(), 2);

    const TVThumb* thumb = static_cast<const TVItemFile&>(Tile("a")).Thumb();
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(QSize(thumb->Width(), thumb->Height()), QSize(260, 130));
    EXPECT_EQ(thumb->Filename(), root + "a.png");
    // A tile whose file is cached pictures it no more.
    const int cached = ThumbCollection().Count();
    Explorer.Parse();
    EXPECT_EQ(ThumbCollection().Count(), cached);
}

TEST_F(LibraryOnDisplay, PicturesAFileAgainOnceItHasChanged) {
    const QString root = MakeFolder("Lib");
    const QString fileName = MakeImage("Lib/Sky.png", {40, 30}, qRgb(200, 40, 40));
    const auto pictured = [&] {
        Explorer.Parse();
        const TVThumb* thumb = static_cast<const TVItemFile&>(Tile("Sky")).Thumb();
        return thumb ? thumb->Image().pixel(5, 5) : 0;
    };
    Explorer.SetDirectory(root);
    EXPECT_EQ(pictured(), qRgb(200, 40, 40));

    MakeImage("Lib/Sky.png", {40, 30}, qRgb(40, 40, 200));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(pictured(), qRgb(40, 40, 200));
    const int count = ThumbCollection().Count();
    EXPECT_EQ(pictured(), qRgb(40, 40, 200));
    EXPECT_EQ(ThumbCollection().Count(), count) << "the new picture is kept";
}

TEST_F(LibraryOnDisplay, LaysTilesInRowsThatFitTheWidth) {
    const QString root = MakeFolder("Lib");
    MakeFolder("Lib/One");
    MakeFolder("Lib/Two");
    Explorer.SetDirectory(root);
    for (const auto& [width, x, y] : {std::tuple{300, 215, 75}, {290, 75, 215}}) {
        Window.resize(width, 600);
        // The window manager takes its time over a resize when the machine is busy.
        ASSERT_TRUE(WaitUntil([&] { return Explorer.width() == width; })) << width;
        // The tiles are laid out again once the resize has reached the explorer.
        EXPECT_TRUE(WaitUntil([&] { return Tile("Two").TranslateX == x && Tile("Two").TranslateY == y; }))
            << width << ": " << Tile("Two").TranslateX << ", " << Tile("Two").TranslateY;
        EXPECT_EQ(Tile("One").TranslateX, 75);
    }
}

TEST_F(LibraryOnDisplay, NarrowsTheListingToWhatIsTypedAndNoFurtherThanNothing) {
    const QString root = MakeFolder("Lib");
    MakeFolder("Lib/Tabs");
    MakeImage("Lib/Arrow.png", {4, 4});
    MakeImage("Lib/CAB.png", {4, 4});
    MakeImage("Lib/Dog.png", {4, 4});
    Explorer.SetDirectory(root);
    int changes = 0;
    Explorer.OnFilterChange = [&changes] { ++changes; };

    Click(Explorer, QPoint(400, 500));
    TypeText(Explorer, "a");
    EXPECT_EQ(Captions(), QStringList({"Tabs", "Arrow", "CAB"}));
    TypeText(Explorer, "b");
    EXPECT_EQ(Explorer.Filter(), "ab");
    EXPECT_EQ(Captions(), QStringList({"Tabs", "CAB"}));
    PressKey(Explorer, Qt::Key_Backspace);
    EXPECT_EQ(Explorer.Filter(), "a");
    TypeText(Explorer, "z9");
    EXPECT_EQ(Explorer.Filter(), "az");
    EXPECT_TRUE(Explorer.Items().empty());
    EXPECT_EQ(changes, 4);

    // Another directory starts unfiltered, and says so once.
    Explorer.SetDirectory(MakeFolder("Lib/Tabs"));
    EXPECT_EQ(Explorer.Filter(), "");
    EXPECT_EQ(changes, 5);
    Explorer.SetDirectory(root);
    EXPECT_EQ(changes, 5);
}

TEST_F(LibraryOnDisplay, ListsTheUsersOwnLibraryAtTheRootWhateverTheFilter) {
    Explorer.LibraryDir = MakeFolder("Depot/Library");
    Explorer.UserLibraryDir = MakeFolder("Documents/User-Defined");
    MakeFolder("Depot/Library/Pictures");
    Explorer.SetDirectory(Explorer.LibraryDir);
    EXPECT_EQ(Captions(), QStringList({"Pictures", "User-Defined"}));
    Explorer.SetFilter("  pic ");
    EXPECT_EQ(Explorer.Filter(), "pic");
    EXPECT_EQ(Captions(), QStringList({"Pictures", "User-Defined"}));
    Explorer.SetFilter("zzz");
    EXPECT_EQ(Captions(), QStringList({"User-Defined"}));
    EXPECT_EQ(static_cast<const TVItemDir&>(Tile("User-Defined")).Directory(), Explorer.UserLibraryDir);
}

TEST_F(LibraryOnDisplay, SelectsOnAClickAndOpensOnADoubleClick) {
    const QString root = MakeFolder("Lib");
    MakeFolder("Lib/Folder");
    const QString picture = MakeImage("Lib/Picture.png", {40, 30});
    Explorer.SetDirectory(root);
    QStringList opened;
    Explorer.OnDirOpen = [&opened](const QString& path) { opened << "dir " + path; };
    Explorer.OnFileOpen = [&opened](const QString& path) { opened << "file " + path; };

    Click(Explorer, CentreOf(Tile("Picture")));
    EXPECT_EQ(Explorer.Selected(), picture);
    Click(Explorer, QPoint(400, 500));
    EXPECT_EQ(Explorer.Selected(), "");

    DoubleClick(Explorer, CentreOf(Tile("Folder")));
    DoubleClick(Explorer, CentreOf(Tile("Picture")));
    EXPECT_EQ(opened, QStringList({"dir " + root + "Folder/", "file " + picture}));
    EXPECT_FALSE(Tile("Folder").Selected());

    Explorer.SetSelected(root + "Folder/");
    EXPECT_TRUE(Tile("Folder").Selected());
    EXPECT_EQ(Explorer.Selected(), root + "Folder/");
}

TEST_F(LibraryOnDisplay, DropsTheTileOfAMalformedLibraryItemAndNothingElse) {
    const QString root = MakeFolder("Lib");
    MakeCalloutItem("Lib/Callout.qpx-lib");
    MakeFile("Lib/Cut off.qpx-lib", "{\"Objects\": [{\"_type\": ");
    MakeFile("Lib/Not objects.qpx-lib", "{\"Objects\": 12}");
    MakeFile("Lib/Missing media.qpx-lib",
             R"({"Objects": [{"_type": 3, "Filename": "/nowhere/gone.mp4", "A": 0, "B": 1000}]})");
    MakeImage("Lib/Picture.png", {40, 30});
    MakeFile("Lib/Broken picture.png", "no picture");
    VResourceCollection().AddError("/earlier/error.png");

    Explorer.SetDirectory(root);
    EXPECT_THAT(Captions(), testing::IsSupersetOf({"Callout", "Picture"}));
    EXPECT_THAT(Captions(),
                testing::Not(testing::Contains(testing::AnyOf("Cut off", "Not objects", "Broken picture"))));
    EXPECT_EQ(VResourceCollection().Errors(), QStringList({"/earlier/error.png"}));

    // The callout is pictured at a quarter of its time, fitted into the thumbnail.
    const TVThumb* thumb = static_cast<const TVItemFile&>(Tile("Callout")).Thumb();
    ASSERT_NE(thumb, nullptr);
    const QImage picture = thumb->Image();
    EXPECT_EQ(picture.size(), QSize(260, 260));
    const QRect drawn = PixelsWhere(picture, [&](TColor) { return true; });
    const QRect red = PixelsWhere(picture, [](TColor color) { return (color & 0xFF) > 150 && (color >> 16) < 90; });
    KeepShot("library-callout-thumb", picture);
    EXPECT_FALSE(red.isEmpty());
    EXPECT_GE(drawn.width(), 200);
}

TEST_F(LibraryOnDisplay, ScrubsAVideoTileUnderThePointerAndFreesItsReader) {
    const QString root = MakeFolder("Lib");
    MakeClip("Lib/Clip.mp4", {.Seconds = 2, .FrameRate = 10});
    const std::size_t resources = VResourceCollection().Items().size();
    Explorer.SetDirectory(root);
    ASSERT_EQ(Captions(), QStringList({"Clip"}));
    EXPECT_EQ(VResourceCollection().Items().size(), resources + 1);
    TVItem& tile = Tile("Clip");
    // Inside the picture of the clip, which the tile shows 92 by 69 pixels large.
    const QRect area(CentreOf(tile) - QPoint(45, 34), QSize(90, 68));
    const QImage still = Explorer.grab(area).toImage();

    const auto frameAt = [&](int x) {
        Hover(Explorer, QPoint(CentreOf(tile).x() + x, CentreOf(tile).y()));
        const int expected = static_cast<int>(2000 * (65 + x) / 130 / 100);
        int frame = -1;
        EXPECT_TRUE(WaitUntil([&] {
            frame = FrameNumberOf(Explorer.grab(area).toImage());
            return frame == expected;
        })) << frame
            << " for " << expected;
        return frame;
    };
    // The thumbnail shows the clip at a quarter of its time; away from its fades, the pointer's place picks the frame.
    EXPECT_EQ(FrameNumberOf(still), 5);
    // The red scrubbing line then falls between the bars that tell the frame's number.
    EXPECT_EQ(frameAt(-17), 7);
    EXPECT_NEAR(tile.Playhead(), 48.0 / 130, 0.01);
    EXPECT_EQ(frameAt(28), 14);
    EXPECT_NEAR(tile.Playhead(), 93.0 / 130, 0.01);

    Hover(Explorer, QPoint(400, 500));
    FlushEvents();
    EXPECT_FALSE(tile.Hovered());
    EXPECT_EQ(Explorer.grab(area).toImage(), still);

    // The tile is hovered as the listing goes, and is forgotten first.
    Hover(Explorer, CentreOf(tile));
    Explorer.SetDirectory(MakeFolder("Elsewhere"));
    EXPECT_TRUE(Explorer.Items().empty());
    EXPECT_EQ(VResourceCollection().Items().size(), resources);
    Hover(Explorer, QPoint(300, 300));
}

TEST_F(LibraryOnDisplay, LetsGoOfTheCursorTracksOfItsTilesAndOfNoneOfTheMovies) {
    const QString root = MakeFolder("Lib");
    const QString recording = MakeRecording("Desktop.mp4", TrackOf({{0, 10, 10, 0}}), {.FrameRate = 10});
    RegisterContents();
    {
        TVGroup items;
        TVScreen& screen = items.Add<TVScreen>();
        ASSERT_TRUE(screen.Load(recording));
        screen.SetSelected(true);
        ASSERT_TRUE(items.Selection().Save(root + "Desktop.qpx-lib"));
    }
    TCursorsCollection& tracks = CursorsCollection();
    tracks.Clear();
    const auto tracksLeft = [&] {
        int count = 0;
        for (int index = 0; index < tracks.Count(); ++index) count += tracks.At(index) != nullptr;
        return count;
    };
    const QString elsewhere = MakeFolder("Elsewhere");

    // Listing the folder again and again keeps no track of a tile that has gone.
    for (int round = 0; round < 3; ++round) {
        Explorer.SetDirectory(root);
        ASSERT_EQ(Captions(), QStringList({"Desktop"}));
        Explorer.SetDirectory(elsewhere);
    }
    EXPECT_EQ(tracks.Count(), 0);

    // A track that the movie took after the tile's keeps its place, and the tile's place stays empty.
    Explorer.SetDirectory(root);
    const int movies = tracks.Load(CursorsFileName(recording));
    Explorer.SetDirectory(elsewhere);
    EXPECT_EQ(tracks.Count(), movies + 1);
    EXPECT_EQ(tracksLeft(), 1);
    ASSERT_NE(tracks.At(movies), nullptr);

    // A new movie that has taken the tile's place keeps it too.
    tracks.Clear();
    Explorer.SetDirectory(root);
    tracks.Clear();
    ASSERT_EQ(tracks.Load(CursorsFileName(recording)), 0);
    Explorer.SetDirectory(elsewhere);
    EXPECT_NE(tracks.At(0), nullptr);
}

TEST_F(LibraryOnDisplay, PlaysTheSoundOfTheSelectedTileOnly) {
    const TTestSoundFile device;
    const QString root = MakeFolder("Lib");
    const QString sound = MakeSound("Lib/Bell.wav", {.Seconds = 30});
    MakeImage("Lib/Picture.png", {40, 30});
    Explorer.SetDirectory(root);
    TFFmpegSDLAudioPlayer& player = FFmpegSDLAudioPlayer();

    Click(Explorer, CentreOf(Tile("Bell")));
    ASSERT_TRUE(player.Running());
    EXPECT_EQ(player.Filename(), sound);
    auto& bell = static_cast<TVItemAudio&>(Tile("Bell"));
    ASSERT_TRUE(WaitUntil([&] { return bell.Progress() > 0; }));
    Click(Explorer, CentreOf(Tile("Picture")));
    EXPECT_FALSE(player.Running());
    EXPECT_EQ(bell.Progress(), 0);

    // A tile that goes while it plays takes its sound with it.
    Click(Explorer, CentreOf(Tile("Bell")));
    ASSERT_TRUE(player.Running());
    Explorer.Clear();
    EXPECT_FALSE(player.Running());
}

}  // namespace
