#include "contents/clips/UVAudio.h"
#include "contents/clips/UVVideo.h"
#include "editor/export/UTestExport.h"
#include "editor/export/video/UVExporterFFmpeg.h"
#include "editor/export/video/UVExporterMF.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UFiles.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"

namespace {

constexpr TColor kBackground = 0x5E4934;

struct VideoExport : ExportTest {
    /// When the boxes flash and the tones begin in an export, read back with the file's own time stamps. Empty when
    /// the export failed.
    struct TFlashesAndTones {
        std::vector<double> flashes, tones;
    };
    TFlashesAndTones ExportFlashesAndTones(TTestFormat format, const QString& folder, const QString& name) {
        const std::unique_ptr<TVExporter> exporter = Export(format);
        if (Result != exportCompleted) {
            ADD_FAILURE() << exporter->LastError().toStdString();
            return {};
        }
        const QString file = Output(folder, name);
        return {FlashTimes(file), ToneTimes(file)};
    }

    /// A second of a red box over the background, with a tone.
    void MakeToneMovie() {
        Movie.SetWidth(1279);
        Movie.SetHeight(719);
        AddBox(Root, 0, 1000);
        ASSERT_TRUE(Root.Add<TVAudio>().Load(MakeSound("Tone.wav", {.Seconds = 1})));
    }

    static std::span<const float> Between(const std::vector<float>& sound, int fromMs, int toMs) {
        return std::span(sound).subspan(fromMs * kTestSampleRate / 1000, (toMs - fromMs) * kTestSampleRate / 1000);
    }

    static void ExpectToneMovie(const QString& file) {
        const TDocument video = ProbeStream(file, "video");
        EXPECT_EQ(video["width"], TValue(1280));
        EXPECT_EQ(video["height"], TValue(720));
        EXPECT_EQ(video["nb_read_packets"], TValue("31"));
        const TDocument audio = ProbeStream(file, "audio");
        EXPECT_EQ(audio["sample_rate"], TValue("48000"));
        EXPECT_EQ(audio["channels"], TValue(2));
        EXPECT_NEAR(ToneAmplitude(Between(DecodeSound(file), 100, 900), 440), 0.5, 0.05);
        EXPECT_NEAR(ToneAmplitude(Between(DecodeSound(file, 1), 100, 900), 440), 0.5, 0.05);

        const std::vector<QImage> frames = DecodeFrames(file);
        ASSERT_EQ(frames.size(), 31u);
        EXPECT_THAT(ColorAt(frames[15], 640, 360), ColorNear(kRed, 12));
        EXPECT_THAT(ColorAt(frames[15], 640 - 90, 360 - 40), ColorNear(kRed, 12));
        EXPECT_THAT(ColorAt(frames[15], 640 - 110, 360 - 60), ColorNear(kBackground, 12));
        EXPECT_THAT(ColorAt(frames[15], 3, 3), ColorNear(kBackground, 12));
    }
};

}  // namespace

TEST_F(VideoExport, AnMP4IsH264AtEvenSizeWithEveryFrameTheToneAndTheIndexInFront) {
    MakeToneMovie();

    const std::unique_ptr<TVExporter> exporter = Export(testMP4);

    ASSERT_EQ(Result, exportCompleted) << exporter->LastError();
    ASSERT_NE(dynamic_cast<TVExporterMF*>(exporter.get()), nullptr);
    const QString file = Output("MP4", "Demo.mp4");
    EXPECT_EQ(exporter->CreatedFiles(), QStringList({file, Output("MP4", "Demo.html")}));
    EXPECT_EQ(ProbeStream(file, "video")["codec_name"], TValue("h264"));
    EXPECT_EQ(ProbeStream(file, "audio")["codec_name"], TValue("aac"));
    const QByteArray bytes = ReadFile(file);
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));
    ExpectToneMovie(file);
    // At 30 frames a second every third frame reports, from 0 on.
    EXPECT_GE(Progress.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(Progress));
    EXPECT_TRUE(std::ranges::all_of(Progress, [](float progress) { return progress >= 0 && progress <= 1; }));
}

TEST_F(VideoExport, WebmWmvAndMP4WithoutTheSinkGoThroughFFmpegAndOnlyWmvGetsNoPage) {
    MakeToneMovie();
    const struct {
        TTestFormat format;
        const char *folder, *name, *video, *audio;
        bool page;
    } cases[] = {{testWEBM, "WEBM", "Demo.webm", "vp9", "opus", true},
                 {testWMV, "WMV", "Demo.wmv", "msmpeg4v3", "wmav2", false},
                 {testMP4, "MP4", "Demo.mp4", "h264", "aac", true}};
    for (const auto& [format, folder, name, video, audio, page] : cases) {
        SCOPED_TRACE(name);
        Movie.Formats().Index = format;
        TVExporterFFmpeg ffmpeg(Movie, Root);
        const std::unique_ptr<TVExporter> made = CreateExporter(Movie, 0);
        TVExporter* exporter = format == testMP4 ? &ffmpeg : made.get();
        exporter->SetOutput(Movie.Output());
        EXPECT_NE(dynamic_cast<TVExporterFFmpeg*>(exporter), nullptr);

        ASSERT_EQ(Run(*exporter), exportCompleted) << exporter->LastError();
        const QString file = Output(folder, name);
        QStringList files{file};
        if (page) files.push_back(Output(folder, "Demo.html"));
        EXPECT_EQ(exporter->CreatedFiles(), files);
        EXPECT_EQ(FileExists(Output(folder, "Demo.html")), page);
        EXPECT_EQ(ProbeStream(file, "video")["codec_name"], TValue(video));
        EXPECT_EQ(ProbeStream(file, "audio")["codec_name"], TValue(audio));
        ExpectToneMovie(file);
    }
}

TEST_F(VideoExport, AClipExportedAtItsOwnRateKeepsEveryFrameInOrder) {
    Movie.SetWidth(320);
    Movie.SetHeight(240);
    TVVideo& clip = Root.Add<TVVideo>();
    ASSERT_TRUE(clip.Load(MakeClip("Take.mp4", {.Seconds = 4, .FrameRate = 25})));
    clip.TransitionIn().Duration = clip.TransitionOut().Duration = 0;
    // The reader keeps two frames from the end, and B, at the clip's end, shows the background.
    std::vector<int> numbers(99);
    std::iota(numbers.begin(), numbers.end(), 0);
    numbers.insert(numbers.end(), {98, -1});

    for (const auto& [format, folder, name] : {std::tuple{testMP4, "MP4", "Demo.mp4"}, {testWMV, "WMV", "Demo.wmv"}}) {
        SCOPED_TRACE(name);
        Movie.Formats().MP4().FrameRate = Movie.Formats().WMV().FrameRate = 25;
        Movie.Formats().MP4().Quality = Movie.Formats().WMV().Quality = 1;
        const std::unique_ptr<TVExporter> exporter = Export(format);
        ASSERT_EQ(Result, exportCompleted) << exporter->LastError();

        EXPECT_THAT(DecodeFrameNumbers(Output(folder, name)), testing::ElementsAreArray(numbers));
    }
}

TEST_F(VideoExport, ThePageCarriesThePlayerSettingsAsText) {
    Movie.SetWidth(64);
    Movie.SetHeight(48);
    AddBox(Root, 0, 100);
    const struct {
        bool playBtn;
        TAtEndAction atEnd;
        QString url;
        const char *autoplay, *action, *address;
    } cases[] = {{false, atEndLoop, "example.com/next?a=1&b=2", "true", "2", "http://example.com/next?a=1&amp;b=2"},
                 {true, atEndGotoURL, "HTTPS://Example.com", "false", "3", "HTTPS://Example.com"},
                 {true, atEndStopReplayBtn, "", "false", "1", ""}};
    for (const auto& [playBtn, atEnd, url, autoplay, action, address] : cases) {
        SCOPED_TRACE(url);
        Movie.Player() = {.Enabled = true, .PlayBtn = playBtn, .AtEndAction = atEnd, .AtEndURL = url};
        const std::unique_ptr<TVExporter> exporter = Export(testWEBM);
        ASSERT_EQ(Result, exportCompleted) << exporter->LastError();

        const QString page = ReadFile(Output("WEBM", "Demo.html"));
        EXPECT_TRUE(page.contains(QString(R"(data-autoplay="%1" data-at-end-action="%2")").arg(autoplay, action)));
        EXPECT_TRUE(page.contains(QString(R"(data-at-end-url="%1")").arg(address)));
        EXPECT_TRUE(page.contains(R"(<source src="Demo.webm" type="video/webm">)"));
        EXPECT_TRUE(page.contains(R"(<video width="64" height="48")"));
    }

    Movie.Player().Enabled = false;
    QFile::remove(Output("WEBM", "Demo.html"));
    EXPECT_EQ(Export(testWEBM)->CreatedFiles(), QStringList{Output("WEBM", "Demo.webm")});
    EXPECT_FALSE(FileExists(Output("WEBM", "Demo.html")));
}

TEST_F(VideoExport, TheMoviesNameEntersThePageAsTextAndItsFileAsAnAddress) {
    ASSERT_TRUE(Movie.SaveAs(ScratchPath("Dëmo <b>&amp; #1.qpx")));
    Movie.SetWidth(64);
    Movie.SetHeight(48);
    AddBox(Root, 0, 100);

    const std::unique_ptr<TVExporter> exporter = Export(testMP4);

    ASSERT_EQ(Result, exportCompleted) << exporter->LastError();
    const QString page = ReadFile(ScratchPath("Dëmo <b>&amp; #1/MP4/Dëmo <b>&amp; #1.html"));
    EXPECT_TRUE(page.contains("<title>Dëmo &lt;b&gt;&amp;amp; #1</title>"));
    EXPECT_TRUE(page.contains(R"(<source src="D%C3%ABmo%20%3Cb%3E%26amp%3B%20%231.mp4" type="video/mp4">)"));
}

TEST_F(VideoExport, AFlashAndABeepAtOneMovieTimeStayTogetherToTheEndOfALongMovie) {
    constexpr int kFlashMs = 59'000;
    Movie.SetWidth(64);
    Movie.SetHeight(48);
    AddBox(Root, kFlashMs, kFlashMs + 200).Color = kWhite;
    ASSERT_TRUE(Root.Add<TVAudio>().Load(MakeSound("Click.wav", {.Seconds = 60, .ClicksAt = {kFlashMs / 1000.0}})));

    for (const auto& [format, folder, name] :
         {std::tuple{testMP4, "MP4", "Demo.mp4"}, {testWEBM, "WEBM", "Demo.webm"}}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<TVExporter> exporter = Export(format);
        ASSERT_EQ(Result, exportCompleted) << exporter->LastError();
        const QString file = Output(folder, name);

        const std::vector<QImage> frames = DecodeFrames(file);
        const auto flash =
            std::ranges::find_if(frames, [](const QImage& frame) { return qGray(frame.pixel(32, 24)) > 200; });
        ASSERT_NE(flash, frames.end());
        // Frame 1770 is at 59,000 ms, where positions that added up in single precision would be 25 ms late.
        EXPECT_EQ(flash - frames.begin(), kFlashMs * 30 / 1000);
        const double flashMs = 1000.0 * static_cast<double>(flash - frames.begin()) / 30;
        const std::vector<int> clicks = FindClicks(DecodeSound(file));
        ASSERT_EQ(clicks.size(), 1u);
        const double beepMs = 1000.0 * clicks[0] / kTestSampleRate;

        EXPECT_NEAR(beepMs, flashMs, 1000.0 / 30);
    }
}

// Clips of each kind of file play end to end, each from its start, with a flash and a tone on its whole seconds. A
// WMV's picture begins some 43 ms into the file, behind the lead-in of its sound; the MOV's picture 0.3 s after its
// sound. The sound files play under a box that flashes on the whole seconds.
TEST_F(VideoExport, EveryClipsSoundStaysWithItsPictureInEveryFormat) {
    constexpr float kSlotMs = 3000;
    const struct {
        const char* name;
        double pictureFrom;
    } sources[] = {{"Take.wmv", 0},   {"Take.mp4", 0},  {"Take.webm", 0}, {"Take.flv", 0},  {"Take.mpeg", 0},
                   {"Late.mov", 0.3}, {"Voice.mp3", 0}, {"Voice.wma", 0}, {"Voice.flac", 0}};
    Movie.SetWidth(160);
    Movie.SetHeight(120);
    std::vector<double> expected;
    float a = 0;
    for (const auto& [name, pictureFrom] : sources) {
        SCOPED_TRACE(name);
        const QString file = MakeFlashes(name, 3, pictureFrom);
        const bool isSound = ProbeStream(file, "video").IsEmpty();
        const auto place = [&](auto& clip) {
            if (!clip.Load(file)) return false;
            clip.SetSpan(a, a + kSlotMs - 100);
            return true;
        };
        if (isSound) {
            ASSERT_TRUE(place(Root.Add<TVAudio>()));
            for (const float second : {1000.0f, 2000.0f}) AddBox(Root, a + second, a + second + 200).Color = kWhite;
        } else {
            TVVideo& clip = Root.Add<TVVideo>();
            ASSERT_TRUE(place(clip));
            clip.TransitionIn().Duration = clip.TransitionOut().Duration = 0;
        }
        expected.insert(expected.end(), {a + 1000.0, a + 2000.0});
        a += kSlotMs;
    }

    for (const auto& [format, folder, name] :
         {std::tuple{testMP4, "MP4", "Demo.mp4"}, {testWEBM, "WEBM", "Demo.webm"}, {testWMV, "WMV", "Demo.wmv"}}) {
        SCOPED_TRACE(name);
        const auto [flashes, tones] = ExportFlashesAndTones(format, folder, name);
        ASSERT_EQ(flashes.size(), expected.size());
        ASSERT_EQ(tones.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(flashes[i] - flashes[0], expected[i] - expected[0], 1) << expected[i];
            EXPECT_NEAR(tones[i], flashes[i], 5) << expected[i];
        }
    }
}

// A clip's sound before its picture's first key frame is heard where the file puts it, also in a second export, whose
// readers have been there before and must go back to the start of the file. A box flashes over each clip at 1 s.
TEST_F(VideoExport, TheSoundBeforeAClipsFirstPictureIsInEveryExport) {
    constexpr float kSlotMs = 2000;
    constexpr float kFlashMs = 1000;
    const struct {
        const char* name;
        const char* codecs;
    } sources[] = {{"Late.mkv", "-c:v libx264 -c:a libvorbis"},
                   {"Late.webm", "-c:v libvpx-vp9 -deadline realtime -cpu-used 8 -c:a libopus"},
                   {"Late.mp4", "-c:v libx264 -c:a aac"}};
    Movie.SetWidth(160);
    Movie.SetHeight(120);
    // From each clip's flash.
    std::vector<double> expected;
    float a = 0;
    for (const auto& [name, codecs] : sources) {
        SCOPED_TRACE(name);
        const QString file = MakeLatePicture(name, codecs, 0.35);
        TVVideo& clip = Root.Add<TVVideo>();
        ASSERT_TRUE(clip.Load(file));
        clip.SetSpan(a, a + kSlotMs - 100);
        clip.TransitionIn().Duration = clip.TransitionOut().Duration = 0;
        AddBox(Root, a + kFlashMs, a + kFlashMs + 200).Color = kWhite;
        // The sound begins well before the picture, so the clip begins where the file does.
        for (const double tone : ToneTimes(file)) expected.push_back(tone - kFlashMs);
        a += kSlotMs;
    }
    ASSERT_EQ(expected.size(), 2 * std::size(sources));

    for (const auto& [format, folder, name] :
         {std::tuple{testMP4, "MP4", "Demo.mp4"}, {testWEBM, "WEBM", "Demo.webm"}}) {
        SCOPED_TRACE(name);
        const auto [flashes, tones] = ExportFlashesAndTones(format, folder, name);
        ASSERT_EQ(flashes.size(), std::size(sources));
        ASSERT_EQ(tones.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(tones[i] - flashes[i / 2], expected[i], 5) << sources[i / 2].name << ", tone " << i % 2;
        }
    }
}
