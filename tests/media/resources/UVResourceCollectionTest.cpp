#include "media/resources/UVResourceCollection.h"

#include "foundation/bus/UUtilsBroadcast.h"
#include "media/resources/UVResourceAudio.h"
#include "media/resources/UVResourceImage.h"
#include "media/resources/UVResourceVideo.h"
#include "platform/base/UFiles.h"
#include "support/UTestMedia.h"
#include "support/UTestSupport.h"

namespace {

QString MakePicture(const QString& name, QSize size = {30, 20}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(ScratchPath(name));
    return ScratchPath(name);
}

/// A video resource of a clip whose frames show their number, and a record of what it announces.
class TScrubbedClip {
protected:
    explicit TScrubbedClip(const QString& name)
        : FVideo(dynamic_cast<TVResourceVideo&>(*VResourceCollection().Load(MakeClip(name, {.Seconds = 8})))) {}

    void Settle() {
        ASSERT_TRUE(WaitUntil([this] { return !FVideo.Seeking(); }));
        FlushEvents();
    }

    TVResourceVideo& FVideo;
    std::vector<int> FTaken;
    TVFrameBinding FBinding =
        FVideo.BindUpdateBitmap([this] { FTaken.push_back(FrameNumberOf(FVideo.Reader().Video().Buffer())); });
    int FRepaints = 0;
    TVSubscription FSubscription{
        [this](const TVSender&, TVMessage message) { FRepaints += message == messageUpdateSurface; }};
};

class Scrubbing : public testing::Test, protected TScrubbedClip {
protected:
    Scrubbing() : TScrubbedClip("a.mp4") {}
};

/// H.264 with B-frames, WMV and VP9.
class ScrubbingEachCodec : public testing::TestWithParam<const char*>, protected TScrubbedClip {
protected:
    ScrubbingEachCodec() : TScrubbedClip(QString("a.") + GetParam()) {}
};

}  // namespace

TEST(ResourceCollection, SharesPicturesButNotReadingPositions) {
    TVResourceCollection collection;
    const QString picture = MakePicture("Logo.PNG");
    const auto* image = dynamic_cast<TVResourceImage*>(collection.Load(picture));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Filename(), picture);
    EXPECT_EQ(image->Handle().size(), QSize(30, 20));
    EXPECT_EQ(collection.Load(picture), image);
    EXPECT_NE(collection.Load(MakePicture("logo.png")), image) << "another file, although only its case differs";

    const QString clip = MakeClip("Clip.MP4", {.Sound = TTestSound{}});
    const TVResource* video = collection.Load(clip);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->ResourceType(), resourceVideo);
    EXPECT_NE(collection.Load(clip), video);
    EXPECT_EQ(collection.At(video->Index()), video);
    EXPECT_EQ(collection.At(-1), nullptr);

    QFile::copy(clip, ScratchPath("sound.mp4a"));
    const auto* audio = dynamic_cast<TVResourceAudio*>(collection.Load(ScratchPath("sound.mp4a")));
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->Reader().HasAudio());
    EXPECT_FALSE(audio->Reader().HasVideo());
}

TEST(ResourceCollection, ListsMissingAndUnreadableFilesOnceByName) {
    TVResourceCollection collection;
    for (const char* name : {"bad.png", "Bad.wav", "notes.txt"}) ReplaceFile(ScratchPath(name), "words");
    collection.Enabled = false;
    EXPECT_EQ(collection.Load(MakePicture("fine.png")), nullptr);
    EXPECT_EQ(collection.Load(ScratchPath("unasked.png")), nullptr);
    EXPECT_EQ(collection.ErrorsText(), "");

    collection.Enabled = true;
    for (const char* name : {"gone.mp4", "Bad.wav", "notes.txt", "bad.png", "gone.mp4"}) {
        EXPECT_EQ(collection.Load(ScratchPath(name)), nullptr);
    }
    EXPECT_TRUE(collection.Items().empty());
    EXPECT_EQ(collection.ErrorsText(),
              "The following files were moved, renamed or deleted: \r\n\r\nbad.png\r\nBad.wav\r\ngone.mp4\r\n\r\n\r\n"
              " They will not be included in the final video.");
}

TEST(ResourceCollection, RemovesOnlyTheLastResourceAndMovesNoOther) {
    TVResourceCollection collection;
    const TVResource* first = collection.Load(MakePicture("first.png"));
    const TVResource* preview = collection.Load(MakePicture("preview.png"));
    EXPECT_FALSE(collection.RemoveLast(first));
    EXPECT_TRUE(collection.RemoveLast(preview));
    ASSERT_EQ(collection.Items().size(), 1);
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(collection.Find(ScratchPath("preview.png")), nullptr);
    const TVResource* again = collection.Load(ScratchPath("preview.png"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Index(), 1);
}

TEST(ResourceCollection, ClearSparesWhatWasAskedForWhileDoNotRemoveWasOn) {
    TVResourceCollection collection;
    collection.Load(MakePicture("dropped.png"));
    const TVResource* shared = collection.Load(MakePicture("shared.png"));
    collection.DoNotRemove = true;
    collection.Load(ScratchPath("shared.png"));
    const TVResource* kept = collection.Load(MakePicture("kept.png"));
    collection.DoNotRemove = false;
    collection.Load(ScratchPath("kept.png"));
    collection.Load(ScratchPath("gone.png"));

    collection.Clear();
    ASSERT_EQ(collection.Items().size(), 2);
    EXPECT_EQ(shared->Index(), 0);
    EXPECT_EQ(kept->Index(), 1);
    EXPECT_TRUE(collection.Errors().isEmpty());
}

TEST_F(Scrubbing, AnnouncesEachNewFrameOnce) {
    FVideo.Seek(2000);
    Settle();
    EXPECT_EQ(std::exchange(FVideo.Tag, 0), 1);
    FVideo.Seek(2010);
    EXPECT_FALSE(FVideo.Seeking());
    EXPECT_THAT(FTaken, testing::ElementsAre(50));
    EXPECT_EQ(FRepaints, 1);

    FBinding.reset();
    FVideo.Seek(0);
    Settle();
    EXPECT_EQ(FTaken.size(), 1) << "the taker is gone";
    EXPECT_EQ(FRepaints, 2);
}

INSTANTIATE_TEST_SUITE_P(Resource, ScrubbingEachCodec, testing::Values("mp4", "wmv", "webm"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_P(ScrubbingEachCodec, AFloodOfTargetsEndsOnTheLast) {
    int frame = 0;
    for (int flood = 1; flood <= 20; ++flood) {
        for (int i = 0; i < flood * 10; ++i) {
            frame = (frame + 37) % 197;
            FVideo.Seek(frame * 40);
            std::this_thread::yield();
        }
        Settle();
        ASSERT_EQ(FTaken.empty() ? -1 : FTaken.back(), frame) << flood;
    }
}

TEST_F(Scrubbing, StoppingHandsOverTheFrameAndAnnouncesNothingLater) {
    FVideo.Seek(4000);
    // The event loop stands still, so the frame cannot reach the main thread by itself.
    while (FVideo.Reader().NeedVideoSeek(4000)) std::this_thread::yield();
    FVideo.StopSeeking();
    EXPECT_THAT(FTaken, testing::ElementsAre(100));
    FlushEvents();
    EXPECT_EQ(FRepaints, 0);

    FVideo.Seek(1000);
    VResourceCollection().Clear();
    FlushEvents();
    EXPECT_EQ(FTaken.size(), 1);
}
