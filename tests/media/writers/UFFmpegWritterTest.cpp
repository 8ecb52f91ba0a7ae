#include "media/writers/UFFmpegWritter.h"

#include "UTestFeeds.h"
#include "support/UTestFullDisk.h"

namespace {

using testing::HasSubstr;

class FFmpegWritter : public testing::Test {
protected:
    FFmpegWritter() {
        FeedPictures(Writter.Video());
        FeedTone(Writter.Audio(), Fed);
    }

    bool WriteFrames(int count) {
        while (count > 0 && Writter.WriteFrame()) --count;
        return count == 0;
    }

    TFFmpegWritter Writter;
    std::int64_t Fed = 0;
};

TEST(FFmpegWritterFormats, EachMovieFormatHoldsEveryPictureAndTheSound) {
    const struct {
        const char *name, *video, *audio;
    } cases[] = {{"Ünï 100%d: a.mp4", "h264", "aac"}, {"a.webm", "vp9", "opus"}, {"a.WMV", "msmpeg4v3", "wmav2"}};
    for (const auto& [name, video, audio] : cases) {
        SCOPED_TRACE(name);
        TFFmpegWritter writter;
        std::int64_t fed = 0;
        FeedPictures(writter.Video());
        FeedTone(writter.Audio(), fed);
        const QString file = ScratchPath(name);
        ASSERT_TRUE(writter.Initialize(file, {channelVideo, channelAudio})) << writter.LastError();
        for (int i = 0; i < 60; ++i) ASSERT_TRUE(writter.WriteFrame());
        ASSERT_TRUE(writter.Flush());
        ASSERT_TRUE(writter.Commit()) << writter.LastError();

        EXPECT_EQ(ProbeStream(file, "video")["codec_name"], TValue(video));
        EXPECT_EQ(ProbeStream(file, "audio")["codec_name"], TValue(audio));
        EXPECT_NEAR(ProbeSeconds(file), 2, 0.1);
        ExpectFedMovie(file, 60);
    }
}

TEST(FFmpegWritterFormats, PictureAndSoundAreReadAtTheTimesTheyWereGiven) {
    constexpr int kFlashFrame = 30;
    const struct {
        const char* name;
        bool hasVideo;
    } cases[] = {{"a.mp4", true}, {"a.webm", true}, {"a.wmv", true}, {"a.wma", false}, {"a.flac", false}};
    for (const auto& [name, hasVideo] : cases) {
        SCOPED_TRACE(name);
        TFFmpegWritter writter;
        TVideoFeed& video = writter.Video();
        FeedPictures(video);
        video.BufferFeed = [&video, frame = std::make_shared<int>(0)] {
            QImage(video.Buffer(), video.Width, video.Height, QImage::Format_RGB32)
                .fill(*frame < kFlashFrame ? Qt::black : Qt::white);
            ++*frame;
        };
        // The tone begins with the flash, one second in.
        TAudioFeed& audio = writter.Audio();
        std::int64_t fed = 0;
        FeedTone(audio, fed);
        audio.BufferFeed = [&audio, &fed, tone = audio.BufferFeed] {
            tone();
            const int count = audio.BufferSize() / audio.FeedFormat().BlockAlign();
            auto* samples = reinterpret_cast<float*>(audio.Buffer());
            for (std::int64_t i = fed - count; i < std::min<std::int64_t>(fed, audio.FeedSampleRate); ++i) {
                std::fill_n(samples + (i - fed + count) * audio.FeedChannels, audio.FeedChannels, 0.0f);
            }
        };
        const QString file = ScratchPath(name);
        TFFmpegChannels channels{channelAudio};
        channels.Set(channelVideo, hasVideo);
        ASSERT_TRUE(writter.Initialize(file, channels)) << writter.LastError();
        while (fed < 2 * audio.FeedSampleRate) ASSERT_TRUE(writter.WriteFrame());
        ASSERT_TRUE(writter.Flush());
        ASSERT_TRUE(writter.Commit()) << writter.LastError();

        // A reader counts from where the content begins.
        const double start = WitnessedContentStart(file);
        if (hasVideo) {
            EXPECT_NEAR(FlashTime(file) - start, 1, 0.001);
        }
        EXPECT_NEAR(SoundOnset(file) - start, 1, 0.002);
    }
}

TEST(FFmpegWritterFormats, SoundKeepsItsLengthAndPitchWhateverTheFeed) {
    const struct {
        const char* name;
        int feedRate, feedChannels, seconds, rate, channels;
    } cases[] = {{"a.webm", 44'100, 2, 60, 48'000, 2},
                 {"a.flac", 96'000, 1, 3, 48'000, 1},
                 {"a.mp3", 44'100, 2, 3, 44'100, 2},
                 {"a.wav", 22'050, 1, 3, 22'050, 1},
                 {"a.wmv", 48'000, 6, 3, 48'000, 2}};
    for (const auto& [name, feedRate, feedChannels, seconds, rate, channels] : cases) {
        SCOPED_TRACE(name);
        TFFmpegWritter writter;
        std::int64_t fed = 0;
        writter.Audio().FollowFeed({feedRate, feedChannels, TSampleFormat::Float});
        FeedTone(writter.Audio(), fed);
        const QString file = ScratchPath(name);
        ASSERT_TRUE(writter.Initialize(file, {channelAudio})) << writter.LastError();
        while (fed < seconds * feedRate) ASSERT_TRUE(writter.WriteFrame());
        ASSERT_TRUE(writter.Commit());

        const TDocument stream = ProbeStream(file, "audio");
        EXPECT_EQ(stream["sample_rate"], TValue(QString::number(rate)));
        EXPECT_EQ(stream["channels"], TValue(channels));
        const double fedSeconds = static_cast<double>(fed) / feedRate;
        const std::vector<float> sound = DecodeSound(file);
        EXPECT_NEAR(ProbeSeconds(file), fedSeconds, 0.05);
        EXPECT_NEAR(static_cast<double>(sound.size()) / kTestSampleRate, fedSeconds, 0.05);
        // Over the whole length, so that one lost or repeated sample in a thousand would cancel the tone.
        EXPECT_GT(ToneAmplitude(sound, kFeedToneHz), 0.9 * kFeedAmplitude);
    }
}

TEST_F(FFmpegWritter, KeepsTheSoundLevelWithThePicturesAndPutsTheIndexFirst) {
    const QString file = ScratchPath("a.mp4");
    Writter.Video().Crf = 0.5;
    ASSERT_TRUE(Writter.Initialize(file, {channelVideo, channelAudio}));
    for (const auto& [frames, blocks] : {std::pair{1, 0}, {1, 2}, {98, 155}}) {
        ASSERT_TRUE(WriteFrames(frames));
        EXPECT_EQ(Fed, blocks * 1024);
    }
    ASSERT_TRUE(Writter.Commit());
    EXPECT_TRUE(IsIndexInFront(file));
    EXPECT_TRUE(ReadFile(file).contains("crf=26.0"));
    EXPECT_EQ(ProbeStream(file, "video")["color_space"], TValue("smpte170m"));
}

TEST_F(FFmpegWritter, VideoAloneTakesLentPicturesAtTheTimesItIsGiven) {
    const QString file = ScratchPath("a.wmv");
    ASSERT_TRUE(Writter.Initialize(file, {channelVideo}));
    QImage wider(128, 66, QImage::Format_ARGB32_Premultiplied);
    wider.fill(Qt::white);
    Writter.Video().LendPicture(QImage(wider.constBits(), 100, 66, wider.bytesPerLine(), wider.format()));
    ASSERT_TRUE(Writter.WriteFrame());
    wider.fill(Qt::black);
    Writter.Video().SetNextPts(89);
    ASSERT_TRUE(Writter.WriteFrame());
    ASSERT_TRUE(Writter.Commit());

    const std::vector<QImage> frames = DecodeFrames(file);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_THAT(ColorAt(frames[0], 50, 10), ColorNear(kWhite, 6));
    EXPECT_THAT(ColorAt(frames[1], 50, 10), ColorNear(kFeedColor, 6));
    EXPECT_NEAR(ProbeSeconds(file), 3, 0.01);
    EXPECT_EQ(Fed, 0);
}

TEST_F(FFmpegWritter, AnUnfinishedRecordingOfAStillScreenDecodes) {
    const QString file = ScratchPath("a.wmv");
    Writter.Video().BufferFeed = nullptr;
    ASSERT_TRUE(Writter.Initialize(file, {channelVideo, channelAudio}));
    ASSERT_TRUE(WriteFrames(150));
    ASSERT_TRUE(Writter.Flush());

    // What is on disk now is what a kill would leave.
    EXPECT_GE(DecodeFrames(file).size(), 140u);
}

TEST_F(FFmpegWritter, AFailedStartSaysWhyAndLeavesNothingToWriteTo) {
    const QString missing = ScratchPath("missing") + "/a.wmv";
    const struct {
        QString file;
        int width;
        QString error;
    } cases[] = {{ScratchPath("a.unknown"), 100, "Could not deduce output format from file extension"},
                 {missing, 100, "Could not open '" + missing + "': No such file or directory"},
                 {ScratchPath("a.mp4"), 0, "Could not open video codec: Invalid argument"}};
    for (const auto& [file, width, error] : cases) {
        Writter.Video().Width = width;
        EXPECT_FALSE(Writter.Initialize(file, {channelVideo, channelAudio}));
        EXPECT_FALSE(Writter.WriteFrame());
        EXPECT_FALSE(Writter.Commit());
        EXPECT_EQ(Writter.LastError(), error);
        EXPECT_FALSE(FileExists(file));
    }
}

TEST_F(FFmpegWritter, AFullDiskStopsTheWritesAndKeepsWhatFitted) {
    const QString file = ScratchPath("a.wmv");
    FeedNoise(Writter.Video());
    {
        const TFullDisk disk(200'000);
        ASSERT_TRUE(Writter.Initialize(file, {channelVideo, channelAudio}));
        EXPECT_FALSE(WriteFrames(1000));
        EXPECT_FALSE(Writter.Commit());
    }
    EXPECT_EQ(Writter.LastError(), "Could not write '" + file + "': File too large");
    EXPECT_FALSE(DecodeFrames(file).empty());
}

TEST_F(FFmpegWritter, ADiskThatIsFullForTheHeaderOrTheTrailerIsNoSuccess) {
    {
        const TFullDisk disk(10);
        EXPECT_FALSE(Writter.Initialize(ScratchPath("a.mp4"), {channelVideo}));
        EXPECT_EQ(Writter.LastError(),
                  "Error occurred when opening output file '" + ScratchPath("a.mp4") + "': File too large");
    }
    const QString file = ScratchPath("b.mp4");
    ASSERT_TRUE(Writter.Initialize(file, {channelVideo}));
    ASSERT_TRUE(WriteFrames(5) && Writter.Flush());
    const TFullDisk disk(ReadFile(file).size() + 10);
    EXPECT_FALSE(Writter.Commit());
    EXPECT_THAT(Writter.LastError().toStdString(), HasSubstr("Could not write"));
}

}  // namespace
