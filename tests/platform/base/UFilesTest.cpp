#include "platform/base/UFiles.h"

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

TEST(LowerExtension, LooksOnlyAtTheLastComponent) {
    EXPECT_EQ(LowerExtension("/a.b/Clip.Old.MP4"), ".mp4");
    EXPECT_EQ(LowerExtension("/a.b/Clip"), "");
    EXPECT_EQ(LowerExtension("Clip"), "");
}
