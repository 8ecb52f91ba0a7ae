#include "model/movie/UVMovie.h"

#include <QRegularExpression>

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/settings/UVApp.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"
#include "support/UTestClip.h"
#include "support/UTestFilesBeside.h"
#include "support/UTestFullDisk.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::HasSubstr;

namespace {

/// Saves the movie, changes the first match of `pattern` in the text, and gives the file.
QString SaveEdited(const QString& pattern, const QString& replacement) {
    const QString file = ScratchPath("Edited.qpx");
    EXPECT_TRUE(VMovie().Save(file));
    QString text = ReadFile(file);
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    EXPECT_TRUE(match.hasMatch()) << pattern;
    ReplaceFile(file, text.replace(match.capturedStart(), match.capturedLength(), replacement).toUtf8());
    return file;
}

TEST(Movie, BlankSavesInItsTextFormAndComesBackByteForByte) {
    const QString file = ScratchPath("Blank.qpx");
    ASSERT_TRUE(VMovie().Save(file));
    const QByteArray text = ReadFile(file);

    EXPECT_EQ(text.size(), 798);
    EXPECT_EQ(ParseJson(text), ParseJson(R"({"Version": 1, "Color": 6179124, "Width": 1280, "Height": 720,
        "Formats": {"Index": 0, "Items": [{"Title": "MP4", "FrameRate": 30.0, "Quality": 0.699999988079071},
            {"Title": "WEBM", "FrameRate": 30.0, "Quality": 0.699999988079071},
            {"Title": "WMV", "FrameRate": 30.0, "Quality": 0.699999988079071},
            {"Title": "GIF", "FrameRate": 10.0}, {"Title": "PNG"}]},
        "Custom": {"Enabled": false, "Width": 1280, "Height": 720},
        "Player": {"Enabled": true, "PlayBtn": true, "AtEndAction": 1, "AtEndURL": ""},
        "Playhead": 0.0, "Root": {}})"));

    ASSERT_TRUE(VMovie().Open(file));
    ASSERT_TRUE(VMovie().Save());
    EXPECT_EQ(ReadFile(file), text);
}

TEST(Movie, EverySettingSurvivesTheFileAndNoneSurvivesANewMovie) {
    TVMovie& movie = VMovie();
    const auto text = [&movie] {
        EXPECT_TRUE(movie.Save(ScratchPath("Text.qpx")));
        return ReadFile(ScratchPath("Text.qpx"));
    };
    const QByteArray blank = text();

    movie.SetColor(kTeal);
    movie.SetWidth(641);
    movie.SetHeight(480);
    movie.Formats().Index = 3;
    movie.Formats().WEBM().Quality = 0.33f;
    movie.Formats().WMV().FrameRate = 24;
    movie.Formats().GIF().FrameRate = 15;
    movie.Custom() = {true, 320, 200};
    movie.Player() = {false, false, atEndGotoURL, "https://example.org/?q=\"é\""};
    movie.Root().Playhead = 2500;
    movie.Root().Bookmarks().SetValues(4, 700);
    AddMove(AddBox(movie.Root().Add<TVGroup>()), 100, 300, {5, 6});
    const QByteArray edited = text();
    ASSERT_TRUE(movie.SaveAs(ScratchPath("Films/ My.Demo .qpx")));

    movie.Init();
    EXPECT_EQ(text(), blank);
    ASSERT_TRUE(movie.Open(ScratchPath("Films/ My.Demo .qpx")));
    EXPECT_EQ(text(), edited);
    EXPECT_EQ(movie.Output(), ScratchPath("Films/") + "My.Demo/GIF/ My.Demo .gif");
}

TEST(Movie, ABrokenFileLeavesABlankMovieThatCannotOverwriteIt) {
    const std::string deep = R"("Root" : {"Deep" : )" + std::string(300, '[') + std::string(300, ']') + ", ";
    const struct {
        const char *pattern, *replacement, *error;
    } cases[] = {
        {R"("Root" : \{)", R"("Root" : {{)", ""},
        {"\"Formats\"", "\"Gone\"", "Invalid cast"},
        {"\"Items\"", "\"Gone\"", "Invalid cast"},
        {"\"AtEndAction\"", "\"Gone\"", "Invalid cast"},
        {R"("Title" : "PNG")", "}, {", "Argument out of range"},
        {R"("Playhead" : 0.0)", R"("Playhead" : NaN)", ""},
        {R"("Duration" : 0.0)", R"("Duration" : Infinity)", ""},
        {R"("_type" : 14)", R"("_type" : 77)", ""},
        {R"("Root" : \{)", R"("Root" : 5, "Rest" : {)", "Invalid cast"},
        {R"("Root" : \{)", deep.c_str(), "nested too deeply"},
    };
    for (const auto& [pattern, replacement, error] : cases) {
        SCOPED_TRACE(replacement);
        AddBox(VMovie().Root());
        VMovie().SetWidth(100);
        const QString file = SaveEdited(pattern, replacement);

        EXPECT_FALSE(VMovie().Open(file));
        EXPECT_THAT(VMovie().LastError().toStdString(), testing::AllOf(testing::Ne(""), HasSubstr(error)));
        EXPECT_EQ(VMovie().Filename(), VApp().DirMyMovies() + "Untitled.qpx");
        EXPECT_TRUE(VMovie().Root().Children().IsEmpty());
        EXPECT_EQ(VMovie().Width(), 1280);
        EXPECT_FALSE(VMovie().Modified());
    }
}

TEST(Movie, OddValuesOpen) {
    TVMovie& movie = VMovie();
    AddBox(movie.Root());
    ASSERT_TRUE(movie.Open(SaveEdited("\"Root\"", "\"Gone\"")));
    EXPECT_TRUE(movie.Root().Children().IsEmpty());

    ASSERT_TRUE(movie.Open(SaveEdited(R"("AtEndAction" : 1)", R"("AtEndAction" : 258)")));
    EXPECT_EQ(movie.Player().AtEndAction, atEndStopReplayBtn);

    ASSERT_TRUE(movie.Open(SaveEdited(R"("Index" : 0)", R"("Index" : 9)")));
    EXPECT_THROW(movie.Output(), EError);
    movie.Formats().WEBM().FrameRate = 12;
    movie.Formats().WMV().FrameRate = 12;
    ASSERT_TRUE(movie.Open(SaveEdited(R"(, \{\s*"Title" : "WMV"[^\]]*)", "")));
    EXPECT_EQ(movie.Formats().WEBM().FrameRate, 12) << "taken by its place in the list";
    EXPECT_EQ(movie.Formats().WMV().FrameRate, 30);
}

TEST(Movie, AMissingFileOrAFailedSaveChangesNothing) {
    TVMovie& movie = VMovie();
    const QString file = ScratchPath("Kept.qpx");
    ASSERT_TRUE(movie.SaveAs(file));
    AddBox(movie.Root());
    movie.SetModified();

    EXPECT_FALSE(movie.Open(ScratchPath("Missing.qpx")));
    EXPECT_THAT(movie.LastError().toStdString(), HasSubstr("Missing.qpx"));
    EXPECT_FALSE(movie.SaveAs(file + "/Below a file.qpx"));
    EXPECT_THAT(movie.LastError().toStdString(), HasSubstr("Below a file.qpx"));

    EXPECT_EQ(movie.Filename(), file);
    EXPECT_EQ(movie.Root().Children().Count(), 1);
    EXPECT_TRUE(movie.Modified());
}

TEST(Movie, AFullDiskCostsNoProjectPackageOrLibraryItem) {
    TVMovie& movie = VMovie();
    AddBox(movie.Root()).SetSelected(true);
    const QDir folder(ScratchPath("Full/"));
    const QStringList names = {"a.qpx", "a.qpx-lib", "a.qpx-zip"};
    for (const QString& name : names) ReplaceFile(folder.filePath(name), "old");

    const bool anySaved = [&] {
        const TFullDisk fullDisk(100);
        return movie.SaveAs(folder.filePath(names[0])) || movie.Root().Selection().Save(folder.filePath(names[1])) ||
               movie.SaveZip(folder.filePath(names[2]));
    }();

    EXPECT_FALSE(anySaved);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), names);
    for (const QString& name : names) EXPECT_EQ(ReadFile(folder.filePath(name)), "old") << name;
}

TEST(Movie, SavingKeepsTheUsersFilesBesideAProjectPackageOrLibraryItem) {
    TVMovie& movie = VMovie();
    AddBox(movie.Root()).SetSelected(true);
    const QDir folder(ScratchPath("Beside/"));
    const struct {
        const char* name;
        std::function<bool(const QString&)> save;
    } cases[] = {
        {"Talk.qpx", [&movie](const QString& name) { return movie.Save(name); }},
        {"Talk.qpx-zip", [&movie](const QString& name) { return movie.SaveZip(name); }},
        {"Talk.qpx-lib", [&movie](const QString& name) { return movie.Root().Selection().Save(name); }},
    };
    for (const auto& [name, save] : cases) {
        const QString target = folder.filePath(name);
        ASSERT_TRUE(save(target)) << name;
        const TFilesBeside beside(target);
        ASSERT_TRUE(save(target)) << name;
        beside.ExpectKeptAndTidied();
    }
}

TEST(Movie, OnlySavingItsOwnFileEndsBeingModified) {
    TVMovie& movie = VMovie();
    std::vector<bool> announced;
    movie.OnModifiedChanged = [&] { announced.push_back(movie.Modified()); };

    movie.SetWidth(movie.Width());
    EXPECT_FALSE(movie.Modified());
    movie.SetColor(kWhite);
    movie.SetHeight(10);
    ASSERT_TRUE(movie.Save(ScratchPath("Copy.qpx")));
    ASSERT_TRUE(movie.SaveZip(ScratchPath("Copy.qpx-zip")));
    EXPECT_TRUE(movie.Modified());
    ASSERT_TRUE(movie.Save());

    EXPECT_THAT(announced, testing::ElementsAre(true, false));
}

TEST(Movie, MediaBesideTheProjectMoveWithIt) {
    AddClip(VMovie().Root(), MakePicture("Old/Media/Logo.PNG"));
    ASSERT_TRUE(VMovie().SaveAs(ScratchPath("Old/Demo.qpx")));
    ASSERT_TRUE(VMovie().Save());  // The first save had no folder to refer to yet.
    ASSERT_TRUE(QDir().rename(ScratchPath("Old"), ScratchPath("New")));

    ASSERT_TRUE(VMovie().Open(ScratchPath("New/Demo.qpx")));
    const TTestPictureClip& clip = *ClipsOf(VMovie().Root()).at(0);
    EXPECT_EQ(clip.Filename(), ScratchPath("New/Media/Logo.PNG"));
    EXPECT_NE(clip.Resource(), nullptr);
}

TEST(Movie, FitCanvasCentresTheItemsAndTakesTheirSize) {
    TVMovie& movie = VMovie();
    movie.FitCanvas();
    EXPECT_EQ(movie.Width(), 1280);

    TTestBox& first = AddBox(movie.Root());
    AddBox(movie.Root()).Translate(200, 100);
    movie.FitCanvas();

    EXPECT_EQ(movie.Frame(), (TRectF{-200, -100, 200, 100}));
    EXPECT_EQ(first.Matrix().Map({}), (TPointF{-100, -50}));
    EXPECT_TRUE(movie.Modified());
}

TEST(Movie, PaintsItsFrameAndOverItTheItemsAtTheirOpacity) {
    TVMovie& movie = VMovie();
    movie.SetWidth(300);
    movie.SetHeight(200);
    movie.SetColor(kBlack);
    AddBox(movie.Root()).Basic().Opacity = 0.5f;

    TDeviceContext context({400, 300});
    TD2DCanvas canvas(context);
    const TMatrix view = TMatrix::Translation(200, 150);
    canvas.BeginDraw();
    canvas.Clear(ToColorF(kWhite));
    movie.PaintBackgroundTo(canvas, view);
    movie.PaintActionContentsTo(canvas, view, movie.Root());
    canvas.EndDraw();

    EXPECT_EQ(ColorAt(context.Target(), 49, 50), kWhite);
    EXPECT_EQ(ColorAt(context.Target(), 50, 50), kBlack);
    EXPECT_THAT(ColorAt(context.Target(), 200, 150), ColorNear(MakeColor(128, 0, 0)));
}

}  // namespace
