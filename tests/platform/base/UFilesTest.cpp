#include "platform/base/UFiles.h"

#include <QDir>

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

TEST(ReplaceFile, TidiesOnlyWhatAKilledWriteOfThatFileLeft) {
    const QDir folder(ScratchPath("Tidy/"));
    const QStringList kept = {"a.qpx.bak", "a.qpx.Ab3x", "a.qpx.Ab3xY9.qpx", "b.qpx.Ab3xY9"};
    for (const QString& name : kept + QStringList{"a.qpx.Ab3xY9", "a.qpx.000000"}) {
        ReplaceFile(folder.filePath(name), "other");
    }

    ReplaceFile(folder.filePath("a.qpx"), "new");

    EXPECT_THAT(folder.entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAreArray(kept + QStringList{"a.qpx"}));
}

TEST(LowerExtension, LooksOnlyAtTheLastComponent) {
    EXPECT_EQ(LowerExtension("/a.b/Clip.Old.MP4"), ".mp4");
    EXPECT_EQ(LowerExtension("/a.b/Clip"), "");
    EXPECT_EQ(LowerExtension("Clip"), "");
}
