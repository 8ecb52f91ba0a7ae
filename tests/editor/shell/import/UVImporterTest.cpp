#include "editor/shell/import/UVImporter.h"

#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "editor/shell/import/UShellServices.h"
#include "editor/views/surface/UVSurface.h"
#include "foundation/bus/UUtilsBroadcast.h"
#include "media/recording/URecordInfo.h"
#include "media/resources/UVResourceCollection.h"
#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxMask.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UFiles.h"
#include "support/UTestClip.h"
#include "support/UTestMedia.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"

namespace {

bool ImportLibrary(const QString& fileName) {
    return TVImporter::ImportLibrary(fileName, {});
}

class Importer : public testing::Test {
protected:
    Importer() {
        VMovie().Init();
        VSurface().SetGroup(&VMovie().Root());
    }

    static TVGroup& Root() { return VMovie().Root(); }

    template <class TClip>
    static TClip& Child(int index) {
        auto* clip = dynamic_cast<TClip*>(Root().Children()[index]);
        EXPECT_TRUE(clip);
        return *clip;
    }

    /// A desktop recording with its cursor track, and a webcam clip, both of 2 s.
    static TRecordedSession Session(QSize desktop, const QString& name) {
        const QString screen = MakeRecording(name + "/desktop.mp4", TrackOf({}), {.Size = desktop});
        const QString webcam = MakeClip(name + "/webcam.mp4", {.Size = {640, 480}});
        return {1234, {webcam, screen, screen + ".cursors", webcam}};
    }

    static QString RecordInfo(const TRecordInfo& sessions, const QString& name = "record.info") {
        const QString fileName = ScratchPath(name);
        SaveRecordInfo(fileName, sessions);
        return fileName;
    }
};

TEST_F(Importer, LaysSessionsEndToEndAndInsetsTheWebcamAtTheDesktopsSizeInAnEmptyMovie) {
    const QString info = RecordInfo({Session({1280, 720}, "one"), {0, {}}, Session({1280, 720}, "two")});
    ASSERT_TRUE(TVImporter::ImportSessions(info));

    ASSERT_EQ(Root().Children().Count(), 6);
    EXPECT_EQ(VMovie().Width(), 1280);
    EXPECT_EQ(VMovie().Height(), 720);
    std::vector<float> starts;
    for (const TVMedia* item : Root().Children()) starts.push_back(item->A());
    // Each session takes the length of its longest clip, whatever its stored duration says.
    EXPECT_THAT(starts, testing::ElementsAre(0, 0, 0, 2000, 2000, 2000));

    // A webcam clip before the desktop clip of its session stays as it is; the one after is the inset.
    for (int first : {0, 3}) {
        const TVVideo& before = Child<TVVideo>(first);
        EXPECT_FALSE(before.Fxs().Item<TFxBorder>()->Enabled);
        EXPECT_FLOAT_EQ(before.Basic().Scale, 1);
        EXPECT_FLOAT_EQ(Child<TVScreen>(first + 1).Basic().Scale, 1);
        const TVVideo& inset = Child<TVVideo>(first + 2);
        EXPECT_TRUE(inset.Fxs().Item<TFxBorder>()->Enabled);
        EXPECT_TRUE(inset.Fxs().Item<TFxMask>()->Enabled);
        // A box of 320 x 300 holds 640 x 480 at half its size, 20 px inside the desktop's bottom right corner.
        EXPECT_FLOAT_EQ(inset.Basic().Scale, 0.5f);
        EXPECT_FLOAT_EQ(inset.Basic().TranslateX, 640 - 160 - 20);
        EXPECT_FLOAT_EQ(inset.Basic().TranslateY, 360 - 120 - 20);
    }
}

TEST_F(Importer, FitsTheDesktopToAMovieWithContentAndInsetsTheWebcamInTheFittedDesktop) {
    ASSERT_TRUE(TVImporter::ImportSessions(RecordInfo({Session({640, 360}, "first")}, "first.info")));
    ASSERT_EQ(VMovie().Width(), 640);
    ASSERT_TRUE(TVImporter::ImportSessions(RecordInfo({Session({1280, 720}, "large")})));

    ASSERT_EQ(Root().Children().Count(), 6);
    EXPECT_EQ(VMovie().Width(), 640);
    const TVScreen& desktop = Child<TVScreen>(4);
    EXPECT_FLOAT_EQ(desktop.A(), 2000);
    EXPECT_FLOAT_EQ(desktop.Basic().Scale, 0.5f);
    // The fitted desktop shows 640 x 360: a box of 300 x 300 holds the webcam at 300 x 225.
    const TVVideo& inset = Child<TVVideo>(5);
    EXPECT_FLOAT_EQ(inset.Basic().Scale, 300.0f / 640);
    EXPECT_FLOAT_EQ(inset.Basic().TranslateX, 320 - 150 - 20);
    EXPECT_FLOAT_EQ(inset.Basic().TranslateY, 180 - 112.5f - 20);
}

TEST_F(Importer, ImportFileChoosesByTheKindOfFile) {
    QImage image(QSize(2000, 100), QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(ScratchPath("wide.png")));
    const QString screen = MakeRecording("kinds/screen.mp4", TrackOf({}));
    const QString video = MakeClip("kinds/video.mp4");
    const QString audio = MakeSound("kinds/voice.wav");

    const std::vector<std::pair<QString, const std::type_info*>> cases = {{screen, &typeid(TVScreen)},
                                                                          {video, &typeid(TVVideo)},
                                                                          {ScratchPath("wide.png"), &typeid(TVImage)},
                                                                          {audio, &typeid(TVAudio)}};
    for (const auto& [fileName, kind] : cases) {
        ASSERT_TRUE(TVImporter::ImportFile(fileName, false)) << fileName.toStdString();
        // Titled after its file, and the only item selected.
        std::vector<TVMedia*> selected;
        for (TVMedia* item : Root().Children()) {
            if (item->Selected()) selected.push_back(item);
        }
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(typeid(*selected[0]), *kind) << fileName.toStdString();
        EXPECT_EQ(selected[0]->Title(), QFileInfo(fileName).completeBaseName());
        // A picture wider than the movie is fitted to it.
        if (const auto* wide = dynamic_cast<const TVImage*>(selected[0])) {
            EXPECT_FLOAT_EQ(wide->Basic().Scale, VMovie().Width() / 2000.0f);
        }
    }
    EXPECT_EQ(Root().Children().Count(), 4);
}

TEST_F(Importer, AMalformedFileLeavesTheMovieAsItWasAndIsReported) {
    const struct {
        const char* name;
        const char* content;
        bool (*import)(const QString&);
    } cases[] = {
        {"record.info", "{\"Sessions\": 3}", TVImporter::ImportSessions},
        {"record.info", "{\"Sessions\": [{\"Duration\": 1, \"Files\": \"desktop.wmv\"}]}", TVImporter::ImportSessions},
        {"record.info", "not json", TVImporter::ImportSessions},
        {"Items.qpx-lib", "{\"Objects\": {}}", ImportLibrary},
        {"Items.qpx-lib", "{\"Objects\": [3]}", ImportLibrary},
        {"Items.qpx-lib", "{\"Objects\": [{\"_type\": 9999}]}", ImportLibrary},
    };
    for (const auto& [name, content, import] : cases) {
        const QString fileName = ScratchPath(name);
        ReplaceFile(fileName, content);
        const int steps = VHistory().Count();
        const TMessageAnswerer user;
        EXPECT_FALSE(import(fileName)) << content;
        EXPECT_EQ(user.Messages.size(), 1) << content;
        EXPECT_TRUE(Root().Children().IsEmpty()) << content;
        EXPECT_EQ(VHistory().Count(), steps) << content;
    }
}

TEST_F(Importer, ImportsThatLoadNothingAddNothingAndListTheMissingFiles) {
    VResourceCollection().ClearErrors();
    const QString info = RecordInfo({{500, {ScratchPath("gone/desktop.wmv"), ScratchPath("gone/microphone.flac")}}});
    EXPECT_FALSE(TVImporter::ImportSessions(info));
    EXPECT_TRUE(Root().Children().IsEmpty());
    EXPECT_EQ(VResourceCollection().Errors().size(), 2);
    EXPECT_FALSE(TVImporter::ImportImageSequence({ScratchPath("gone/one.png"), ScratchPath("gone/two.png")}));
    EXPECT_FALSE(TVImporter::ImportFile(ScratchPath("gone/video.mp4"), false));
    EXPECT_FALSE(TVImporter::ImportFile(ScratchPath("notes.txt"), false));
    EXPECT_TRUE(Root().Children().IsEmpty());
}

TEST_F(Importer, AnImportTakesItsOneStepBeforeItsFirstChangeAndNoneWhenItAddsNothing) {
    const QString picture = MakePicture("Picture.png");
    const QString gonePicture = ScratchPath("gone/picture.png");
    const QStringList halfSequence{gonePicture, picture};
    const QStringList goneSequence{gonePicture, ScratchPath("gone/other.png")};
    const QString goneVideo = ScratchPath("gone/desktop.mp4");
    // Each clip that loads after the first must join the one step of the first.
    const QString halfRecording = RecordInfo(
        {{500, {goneVideo, MakeSound("Sound.wav", {.Seconds = 1}), MakeSound("Other sound.wav", {.Seconds = 1})}}},
        "half.info");
    const QString goneRecording = RecordInfo({{500, {goneVideo, gonePicture}}}, "gone.info");
    const struct {
        const char* name;
        std::function<bool()> import;
        bool adds;
    } cases[] = {
        {"a picture", [&] { return TVImporter::ImportFile(picture, false); }, true},
        {"a sound that is gone", [&] { return TVImporter::ImportAudio(ScratchPath("gone/sound.wav")); }, false},
        {"a sequence, half gone", [&] { return TVImporter::ImportImageSequence(halfSequence); }, true},
        {"a sequence, all gone", [&] { return TVImporter::ImportImageSequence(goneSequence); }, false},
        {"a recording, half gone", [&] { return TVImporter::ImportSessions(halfRecording); }, true},
        {"a recording, all gone", [&] { return TVImporter::ImportSessions(goneRecording); }, false},
    };
    for (const auto& [name, import, adds] : cases) {
        SCOPED_TRACE(name);
        // From an empty history every push stores the display, and says so.
        VHistory().Clear();
        VMovie().SetModified(false);
        const TDocument before = Root().Save();
        std::vector<TDocument> pushedOver;
        const TVSubscription listener([&](const TVSender&, TVMessage message) {
            if (message == messageHistoryPush) pushedOver.push_back(Root().Save());
        });
        EXPECT_EQ(import(), adds);
        EXPECT_EQ(pushedOver, adds ? std::vector<TDocument>{before} : std::vector<TDocument>{});
        EXPECT_EQ(VMovie().Modified(), adds);
        EXPECT_EQ(Root().Save() == before, !adds);
    }
}

TEST_F(Importer, FilesDroppedOnTheCanvasThatCannotBeLoadedAreListedInOneMessage) {
    const QString broken = ScratchPath("Broken.mp4");
    const QString alsoBroken = ScratchPath("Also broken.png");
    ReplaceFile(broken, "not a video");
    ReplaceFile(alsoBroken, "not a picture");
    const QString fine = MakeClip("Fine.mp4");
    const struct {
        QStringList fileNames;
        QStringList listed;
        int added;
    } cases[] = {{{broken}, {"Broken.mp4"}, 0},
                 {{broken, fine, alsoBroken}, {"Broken.mp4", "Also broken.png"}, 1},
                 {{fine}, {}, 1}};
    for (const auto& [fileNames, listed, added] : cases) {
        SCOPED_TRACE(fileNames.join(", ").toStdString());
        const int before = Root().Children().Count();
        // A failure of earlier, which nobody asked to hear of now.
        VResourceCollection().AddError(ScratchPath("earlier.png"));
        const TMessageAnswerer user;
        TShellServices().ImportFiles(fileNames, {});
        ASSERT_EQ(user.Messages.size(), listed.isEmpty() ? 0 : 1) << user.Messages.join('|').toStdString();
        for (const QString& name : listed)
            EXPECT_THAT(user.Messages.front().toStdString(), testing::HasSubstr(name.toStdString()));
        if (!listed.isEmpty()) {
            EXPECT_THAT(user.Messages.front().toStdString(), testing::Not(testing::HasSubstr("earlier.png")));
        }
        EXPECT_EQ(Root().Children().Count(), before + added);
        EXPECT_TRUE(VResourceCollection().Errors().isEmpty());
    }
}

}  // namespace
