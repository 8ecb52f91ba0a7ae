#include "platform/base/UFiles.h"

#include <QDir>

#include <sys/stat.h>

#include "support/UTestFullDisk.h"
#include "support/UTestSupport.h"

TEST(ReplaceFile, AFullDiskLeavesTheOldFileAndNothingElse) {
    const QString fileName = ScratchPath("movie.qpx");
    ReplaceFile(fileName, "old");

    for (const int size : {200, 200'000}) {
        const TFullDisk fullDisk(100);
        EXPECT_THROW(ReplaceFile(fileName, QByteArray(size, 'x')), EFileError) << size;
    }

    EXPECT_EQ(ReadFile(fileName), "old");
    EXPECT_EQ(QFileInfo(fileName).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"movie.qpx"});
}

TEST(ReplaceFile, TidiesOnlyTheTemporariesThatKilledWritesOfThatFileLeft) {
    const QDir folder(ScratchPath("Tidy/"));
    // Brackets, which file listings take for wildcards.
    const QString target = "a [1].qpx";
    // The user's own files, and names close to those of the temporaries: another file's, and a few near misses.
    const QStringList kept = QStringList{"%1.backup",
                                         "%1.2024v1",
                                         "%1.bak",
                                         "%1.Ab3xY9",
                                         ".%1.Ab3xY9",
                                         "%1.Ab3xY9.wrenfold-tmp",
                                         ".%1.Ab3x.wrenfold-tmp",
                                         ".%1.Ab3xY9.wrenfold-tmp.1",
                                         ".b.qpx.Ab3xY9.wrenfold-tmp",
                                         ".a 1.qpx.Ab3xY9.wrenfold-tmp"}
                                 .replaceInStrings("%1", target);
    const QStringList left =
        QStringList{".%1.Ab3xY9.wrenfold-tmp", ".%1.000000.wrenfold-tmp"}.replaceInStrings("%1", target);
    for (const QString& name : kept + left) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) == name.size()) << name;
    }

    ReplaceFile(folder.filePath(target), "new");

    EXPECT_THAT(folder.entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAreArray(kept + QStringList{target}));
    for (const QString& name : kept) EXPECT_EQ(ReadFile(folder.filePath(name)), name.toUtf8()) << name;
}

TEST(ReplaceFile, LeavesTheTemporaryOfAWriteThatGoesOn) {
    const QString fileName = ScratchPath("Both/a.qpx");
    TReplacingFile slow(fileName);
    ASSERT_TRUE(slow.Open()) << slow.ErrorString();
    ASSERT_EQ(slow.Temporary().write("slow"), 4);

    ReplaceFile(fileName, "quick");
    EXPECT_EQ(ReadFile(fileName), "quick");
    ASSERT_TRUE(slow.Commit()) << slow.ErrorString();

    EXPECT_EQ(ReadFile(fileName), "slow");
    EXPECT_EQ(QFileInfo(fileName).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"a.qpx"});
}

TEST(ReplaceFile, KeepsThePermissionsAndTheLinkAndUncommittedLeavesNothing) {
    const auto mode = [](const QString& fileName) {
        struct stat status {};
        return stat(QFile::encodeName(fileName).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    };
    const QString real = ScratchPath("Kept/real.qpx");
    const QString link = ScratchPath("Kept/link.qpx");
    ReplaceFile(real, "old");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(mode(real), 0666 & ~mask);
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));

    ReplaceFile(link, "new");
    {
        TReplacingFile dropped(real);
        ASSERT_TRUE(dropped.Open());
        dropped.Temporary().write("dropped");
    }

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(real), "new");
    EXPECT_EQ(mode(real), 0640);
    EXPECT_THAT(QFileInfo(real).dir().entryList(QDir::Files | QDir::Hidden | QDir::System),
                testing::UnorderedElementsAre("real.qpx", "link.qpx"));
}

TEST(LowerExtension, LooksOnlyAtTheLastComponent) {
    EXPECT_EQ(LowerExtension("/a.b/Clip.Old.MP4"), ".mp4");
    EXPECT_EQ(LowerExtension("/a.b/Clip"), "");
    EXPECT_EQ(LowerExtension("Clip"), "");
}
