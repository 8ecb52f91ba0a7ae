#include <QDirIterator>

#include "media/resources/UVResourceCollection.h"
#include "media/resources/UVResourceImage.h"
#include "model/movie/UVEnvironmentVariables.h"
#include "model/movie/UVMovie.h"
#include "model/packages/UZipArchive.h"
#include "platform/base/UFiles.h"
#include "support/UTestClip.h"
#include "support/UTestProcess.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

QStringList EverythingIn(const QString& folder) {
    QStringList paths;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) paths.append(QDir(folder).relativeFilePath(walk.next()));
    paths.sort();
    return paths;
}

QStringList EntriesOf(const QString& package) {
    return QString(RunTool("unzip", {"-Z1", package})).split('\n', Qt::SkipEmptyParts);
}

TEST(Package, OpensInAnotherFolderWithAllItsMedia) {
    TVMovie& movie = VMovie();
    AddClip(movie.Root(), MakePicture("Source/A/Intro.PNG", kRed));
    AddClip(movie.Root().Add<TVGroup>(), MakePicture("Source/a/intro.png", kGreen));
    AddClip(movie.Root(), ScratchPath("Source/A/Intro.PNG"));
    AddClip(movie.Root(), MakePicture("Source/a/Intro.png", kTeal));
    const QString name = movie.Filename();
    ASSERT_TRUE(movie.SaveZip(ScratchPath("Source/Demo.qpx-zip"))) << movie.LastError();
    EXPECT_EQ(movie.Filename(), name);

    const QString package = ScratchPath("Elsewhere/Demo.qpx-zip");
    ASSERT_TRUE(QFile::rename(ScratchPath("Source/Demo.qpx-zip"), package));
    movie.Init();
    VResourceCollection().Clear();
    QDir(ScratchPath("Source")).removeRecursively();
    EXPECT_EQ(TryTool("unzip", {"-t", package}).ExitCode, 0);
    EXPECT_EQ(RunTool("unzip", {"-v", package}).count(" Defl:"), 4);
    EXPECT_THAT(EntriesOf(package), ElementsAre("Demo.qpx", "intro.png", "intro-2.png", "intro-3.png"));

    for (const QString folder : {"Demo", "Demo-2", "Demo-3"}) {
        const QString project = movie.OpenZip(package);
        ASSERT_EQ(project, ScratchPath("Elsewhere/Unzipped/" + folder + "/Demo.qpx"));
        ASSERT_TRUE(movie.Open(project));
        std::vector<TColor> colors;
        for (const TTestPictureClip* clip : ClipsOf(movie.Root())) {
            EXPECT_EQ(QFileInfo(clip->Filename()).path(), QFileInfo(project).path());
            ASSERT_NE(clip->Resource(), nullptr);
            colors.push_back(ColorAt(static_cast<TVResourceImage*>(clip->Resource())->Handle(), 0, 0));
        }
        EXPECT_THAT(colors, testing::UnorderedElementsAre(kRed, kGreen, kRed, kTeal));
    }
}

TEST(Package, EveryCursorTrackStaysBesideItsOwnFile) {
    for (const QString name : {"One/Desk.png", "Two/Desk.bmp", "One/Desk.jpg"})
        AddClip(VMovie().Root(), MakePicture(name));
    ReplaceFile(ScratchPath("One/Desk.cursors"), "one");
    ReplaceFile(ScratchPath("Two/Desk.cursors"), "two");
    const QString package = ScratchPath("Demo.qpx-zip");
    ASSERT_TRUE(VMovie().SaveZip(package)) << VMovie().LastError();

    EXPECT_THAT(EntriesOf(package),
                ElementsAre("Demo.qpx", "desk.png", "desk.cursors", "desk-2.bmp", "desk-2.cursors", "desk.jpg"));
    EXPECT_EQ(RunTool("unzip", {"-p", package, "desk-2.cursors"}), "two");
}

TEST(Package, AFailedSaveLeavesTheOldPackageAndNothingElse) {
    const QString picture = MakePicture("Logo.png");
    AddClip(VMovie().Root(), picture);
    const QString package = ScratchPath("Out/Demo.qpx-zip");
    ASSERT_TRUE(VMovie().SaveZip(package));
    const QByteArray before = ReadFile(package);
    QFile::remove(picture);

    EXPECT_FALSE(VMovie().SaveZip(package));
    EXPECT_THAT(VMovie().LastError().toStdString(), HasSubstr("Logo.png"));
    EXPECT_EQ(ReadFile(package), before);
    EXPECT_THAT(EverythingIn(ScratchPath("Out")), ElementsAre("Demo.qpx-zip"));
    EXPECT_EQ(VEnvironmentVariables().ReplaceSave(picture), picture);
}

TEST(Package, AnEntryThatLeadsOutsideWritesNothing) {
    const QString package = ScratchPath("In/Box/Evil.qpx-zip");
    for (const QString& name : QStringList{"../x", "a/../../x", "..\\x", "..", ScratchPath("In/x"), "C:\\x"}) {
        WriteZipArchive(package, {{"Demo.qpx", QByteArray("{}")}, {name, QByteArray("evil")}});

        EXPECT_EQ(VMovie().OpenZip(package), "") << name;
        EXPECT_THAT(VMovie().LastError().toStdString(), HasSubstr(name.toStdString()));
        EXPECT_THAT(EverythingIn(ScratchPath("In")), ElementsAre("Box", "Box/Evil.qpx-zip")) << name;
    }
}

TEST(Package, ALinkIsRefused) {
    const QString package = ScratchPath("In/Link.qpx-zip");
    WriteZipArchive(package, {{"Demo.qpx", QByteArray("/etc/passwd")}});
    QByteArray bytes = ReadFile(package);
    // The Unix mode in the entry's record of the central directory becomes 0120777.
    ReplaceFile(package, bytes.replace(bytes.indexOf("PK\1\2") + 40, 2, "\xFF\xA1"));

    EXPECT_EQ(VMovie().OpenZip(package), "");
    EXPECT_THAT(EverythingIn(ScratchPath("In")), ElementsAre("Link.qpx-zip"));
}

TEST(Package, ADamagedOneSaysSoAndLeavesNoFiles) {
    const QString package = ScratchPath("In/Bad.qpx-zip");
    WriteZipArchive(package, {{"Demo.qpx", QByteArray("{}")}, {"clip.mp4", QByteArray("0123456789").repeated(50)}});
    const QByteArray whole = ReadFile(package);
    QByteArray flipped = whole;
    flipped[whole.indexOf("PK\1\2") - 6] ^= 0x55;

    for (const QByteArray& bytes : {flipped, whole.chopped(30), QByteArray()}) {
        ReplaceFile(package, bytes);
        EXPECT_EQ(VMovie().OpenZip(package), "");
        EXPECT_NE(VMovie().LastError(), "");
        EXPECT_THAT(EverythingIn(ScratchPath("In")), ElementsAre("Bad.qpx-zip"));
    }
}

TEST(Package, WithoutExactlyOneProjectOnTopItOnlyUnpacks) {
    WriteZipArchive(ScratchPath("None.qpx-zip"), {{"sub/", QByteArray()}, {"sub/a..b.qpx", QByteArray("{}")}});
    WriteZipArchive(ScratchPath("Two.qpx-zip"), {{"a.qpx", QByteArray("{}")}, {"b.QPX", QByteArray("{}")}});

    for (const char* name : {"None.qpx-zip", "Two.qpx-zip"}) {
        EXPECT_EQ(VMovie().OpenZip(ScratchPath(name)), "");
        EXPECT_THAT(VMovie().LastError().toStdString(), HasSubstr("exactly one project"));
    }
    EXPECT_EQ(ReadFile(ScratchPath("Unzipped/None/sub/a..b.qpx")), "{}");
}

}  // namespace
