#include "media/resources/UUtilsFile.h"

#include "platform/base/UFiles.h"
#include "support/UTestLocale.h"
#include "support/UTestSupport.h"

TEST(FileKinds, EachNameIsOfOneKindAtMost) {
    using TTest = bool (*)(const QString&);
    const struct {
        const char* name;
        TTest kind;
    } cases[] = {{"/a/Intro.MP4", IsVideoFile},        {"clip.mp4a", IsAudioFile},   {"a.b.JPeG", IsImageFile},
                 {"movie.QPX", IsProjectFile},         {"a.qpx-lib", IsLibraryFile}, {"a.qpx-zip", nullptr},
                 {"/a/Record.Info", IsRecordInfoFile}, {"record.info.bak", nullptr}, {"myrecord.info", nullptr},
                 {"/clips.mp4/png", nullptr}};
    for (const auto& [name, kind] : cases) {
        for (const TTest test : {IsImageFile, IsVideoFile, IsAudioFile, IsProjectFile, IsLibraryFile, IsRecordInfoFile})
            EXPECT_EQ(test(name), test == kind) << name;
    }
}

TEST(FileKinds, ASequenceIsSeveralPicturesAndNothingElse) {
    EXPECT_FALSE(AreAllImageFiles({"a.png"}));
    EXPECT_TRUE(AreAllImageFiles({"a.png", "b.gif"}));
    EXPECT_FALSE(AreAllImageFiles({"a.png", "b.mp4"}));
}

TEST(FileKinds, OnlyAVideoHasACursorTrack) {
    ReplaceFile(ScratchPath("Take.1.cursors"), "track");
    EXPECT_TRUE(HasCursorsFile(ScratchPath("Take.1.WMV")));
    EXPECT_FALSE(HasCursorsFile(ScratchPath("Take.1.png")));
    EXPECT_FALSE(HasCursorsFile(ScratchPath("Take.2.wmv")));
}

TEST(FileSize, IsShownInTheLargestUnitThatItExceeds) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 Bytes"},       {1024, "1024 Bytes"},    {1025, "1 KB"},         {1536, "1.5 KB"},
        {1048576, "1024 KB"}, {1048000, "1023.44 KB"}, {5'368'709'120, "5 GB"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(FormatByteSize(size), text);

    ReplaceFile(ScratchPath("five"), "12345");
    EXPECT_EQ(FileSizeOf(ScratchPath("five")), 5);
    EXPECT_EQ(FileSizeOf(ScratchPath("missing")), 0);
}

TEST(FileSize, TakesTheDecimalSeparatorOfTheProgramAndNoGrouping) {
    const TDecimalCommaLocale german;
    const std::pair<std::int64_t, const char*> cases[] = {
        {1024, "1024 Bytes"}, {1536, "1,5 KB"}, {1048000, "1023,44 KB"}, {5'368'709'120, "5 GB"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(FormatByteSize(size), QString(text)) << size;
}

TEST(FileNames, LoseOnlyTheCharactersThatFileSystemsRefuse) {
    EXPECT_EQ(ReplaceInvalidFileNameChars("é a\t\"*/:<>?\\|.b", '_'), "é a__________.b");
}
