#include "media/writers/UMFWritter.h"

#include "UTestFeeds.h"
#include "support/UTestFullDisk.h"

namespace {

TEST(MFWritter, WritesMainProfileAndAacWithTheIndexInFront) {
    ASSERT_TRUE(MFApiAvailable());
    const struct {
        float quality;
        const char* crf;
    } cases[] = {{0.7f, "crf=15.0"}, {1, "crf=1.0"}};
    for (const auto& [quality, crf] : cases) {
        SCOPED_TRACE(crf);
        const QString file = ScratchPath("a.MP4");
        TMFWritter writter(file);
        std::int64_t fed = 0;
        FeedPictures(writter.Video());
        FeedTone(writter.Audio(), fed);
        writter.Video().Crf = quality;
        ASSERT_TRUE(writter.Initialize({channelVideo, channelAudio})) << writter.LastError();
        for (int i = 0; i < 60; ++i) ASSERT_TRUE(writter.WriteFrame());
        EXPECT_EQ(writter.Video().SampleTime(), 60 * 333'333);
        EXPECT_EQ(fed, 93 * 1024);
        ASSERT_TRUE(writter.Commit()) << writter.LastError();

        EXPECT_TRUE(IsIndexInFront(file));
        EXPECT_TRUE(ReadFile(file).contains(crf));
        const TDocument video = ProbeStream(file, "video");
        EXPECT_EQ(video["profile"], TValue("Main"));
        EXPECT_EQ(video["avg_frame_rate"], TValue("30/1"));
        EXPECT_EQ(video["duration"], TValue("2.000000"));
        EXPECT_EQ(ProbeStream(file, "audio")["codec_name"], TValue("aac"));
        ExpectFedMovie(file, 60);
    }
}

TEST(MFWritter, AFailedStartSaysWhyAndSparesAnExistingFile) {
    const QString existing = ScratchPath("old.mp4");
    ReplaceFile(existing, "old");
    const QString missing = ScratchPath("missing") + "/a.mp4";
    const QString full = ScratchPath("full.mp4");
    // What failed, and the cause that it gives.
    const struct {
        QString file;
        int width;
        QString error;
    } cases[] = {
        {ScratchPath("a.wmv"), 100, "Cannot create sink writter"},
        {missing, 100, "Cannot create sink writter. Could not open '" + missing + "': No such file or directory"},
        {existing, 0, "Cannot add video stream. Could not open video codec: Invalid argument"},
        {full, 100, "Cannot begin writting. Error occurred when opening output file '" + full + "': File too large"}};
    for (const auto& [file, width, error] : cases) {
        const TFullDisk disk(10);
        TMFWritter writter(file);
        writter.Video().Width = width;
        EXPECT_FALSE(writter.Initialize({channelVideo, channelAudio}) || writter.WriteFrame() || writter.Commit());
        EXPECT_EQ(writter.LastError(), error);
    }
    EXPECT_EQ(ReadFile(existing), "old");
}

TEST(MFWritter, AFullDiskFailsTheCommit) {
    const QString file = ScratchPath("a.mp4");
    TMFWritter writter(file);
    FeedNoise(writter.Video());
    const TFullDisk disk(10'000);
    ASSERT_TRUE(writter.Initialize({channelVideo, channelAudio}));
    for (int i = 0; i < 5; ++i) writter.WriteFrame();
    EXPECT_FALSE(writter.Commit());
    EXPECT_EQ(writter.LastError(), "Could not write '" + file + "': File too large");
}

}  // namespace
