#include "media/reader/UFFmpegReader.h"

#include <QRandomGenerator>
#include <ranges>

#include "platform/base/UFiles.h"
#include "platform/base/UNumbers.h"
#include "support/UTestMedia.h"
#include "support/UTestProcess.h"
#include "support/UTestSupport.h"

namespace {

constexpr TFFmpegChannels kBoth{channelVideo, channelAudio};
constexpr int kSamplesPerMs = kTestSampleRate / 1000;

int NumberAt(TFFmpegReader& reader, std::int64_t target) {
    reader.Seek(target);
    return FrameNumberOf(reader.Video().Buffer());
}

/// The left channel from `from` on, mixed block by block as an export does.
std::vector<float> Play(TFFmpegReader& reader, float from, int lengthMs, float volume = 1) {
    constexpr int kBlock = 1024;
    const int length = lengthMs * kSamplesPerMs;
    std::vector<float> stereo(2 * length);
    for (int at = 0; at < length; at += kBlock) {
        reader.Audio().Playback(std::span(stereo).subspan(2 * at, 2 * std::min(kBlock, length - at)),
                                {from + static_cast<float>(at) / kSamplesPerMs, volume, true});
    }
    return LeftChannel(stereo);
}

testing::Matcher<int> SampleNear(double ms, double toleranceMs) {
    return testing::AllOf(testing::Ge(Round((ms - toleranceMs) * kSamplesPerMs)),
                          testing::Le(Round((ms + toleranceMs) * kSamplesPerMs)));
}

/// The ms from where the content of the file begins at which the witnesses find its clicks.
std::vector<double> ClickTimes(const QString& file) {
    const QString options = "-v error -select_streams a -show_entries frame=best_effort_timestamp_time -of csv=p=0";
    const QByteArray frameTimes = RunTool("ffprobe", options.split(' ') << file);
    const double firstSample = frameTimes.split('\n').first().split(',').first().toDouble();
    const double offset = (firstSample - WitnessedContentStart(file)) * 1000;
    std::vector<double> times;
    for (const double sample : FindClicks(DecodeSound(file))) times.push_back(offset + sample / kSamplesPerMs);
    return times;
}

/// One reader plays the file from each of the `starts` in turn, and hears the clicks that come after it.
void ExpectClicksFrom(const QString& file, std::initializer_list<int> starts, double toleranceMs) {
    const std::vector<double> clicks = ClickTimes(file);
    ASSERT_EQ(clicks.size(), 3);
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(file, kBoth)) << reader.LastError();
    for (const int from : starts) {
        std::vector<testing::Matcher<int>> expected;
        for (const double click : clicks) {
            if (click > from) expected.push_back(SampleNear(click - from, toleranceMs));
        }
        reader.Seek(from);
        reader.StartBuffering();
        EXPECT_THAT(FindClicks(Play(reader, from, 5000)), testing::ElementsAreArray(expected)) << from;
        reader.StopBuffering();
    }
}

/// The number that each frame shows, and when the witnesses start it: in whole ms from where the content of the file
/// begins, or -1 where they do not know. Empty when they disagree on the frames.
std::vector<std::pair<int, double>> WitnessedFrames(const QString& file) {
    const QString options = "-v error -select_streams v -show_entries frame=best_effort_timestamp_time -of csv=p=0";
    const double start = WitnessedContentStart(file);
    std::vector<std::pair<int, double>> frames;
    for (const QByteArray& line : RunTool("ffprobe", options.split(' ') << file).split('\n')) {
        // Side data adds empty lines.
        if (line.isEmpty()) continue;
        bool isTime = false;
        const double seconds = line.split(',').first().toDouble(&isTime);
        frames.emplace_back(-1, isTime ? Floor((seconds - start) * 1000) : -1);
    }
    const std::vector<int> numbers = DecodeFrameNumbers(file);
    if (numbers.size() != frames.size()) return {};
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i].first = numbers[i];
    return frames;
}

/// The last frame to start no later than `time`; the first one also stands for the time before it.
int WitnessedNumberAt(std::span<const std::pair<int, double>> frames, double time) {
    int shown = frames.front().first;
    for (const auto& [number, start] : frames) shown = start >= 0 && start <= time ? number : shown;
    return shown;
}

QString Joined(const QString& name, const QString& first, const QString& second) {
    ReplaceFile(ScratchPath(name), ReadFile(first) + ReadFile(second));
    return ScratchPath(name);
}

/// The samples from which and up to which the sound is loud.
std::pair<int, int> LoudSpan(std::span<const float> samples) {
    const auto isLoud = [](float sample) { return std::abs(sample) > 0.05f; };
    const auto first = std::ranges::find_if(samples, isLoud);
    const auto end = std::ranges::find_if(samples | std::views::reverse, isLoud).base();
    return {static_cast<int>(first - samples.begin()), static_cast<int>(end - samples.begin())};
}

class EveryVideoFormat : public testing::TestWithParam<std::string> {
protected:
    QString Name() const { return "Clip: é." + QString::fromStdString(GetParam()); }
};

class EverySoundFormat : public EveryVideoFormat {};

std::string FormatName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Reader, EveryVideoFormat,
                         testing::Values("mp4", "wmv", "webm", "mkv", "mov", "avi", "flv", "mpeg"), FormatName);
INSTANTIATE_TEST_SUITE_P(Reader, EverySoundFormat, testing::Values("flac", "wav", "mp3", "aac", "wma"), FormatName);

TEST_P(EveryVideoFormat, SeeksToTheRightFrameBothWays) {
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(MakeClip(Name(), {.Seconds = 8}), kBoth)) << reader.LastError();
    for (const int frame : {0, 1, 26, 75, 74, 190, 25, 24, 150, 49, 0, 180, 3}) {
        EXPECT_EQ(NumberAt(reader, frame * 40), frame);
        EXPECT_EQ(reader.Video().Clock(), frame * 40);
        EXPECT_FALSE(reader.NeedVideoSeek(frame * 40 + 39));
        EXPECT_FALSE(reader.Seek(frame * 40 + 39));
        EXPECT_TRUE(reader.NeedVideoSeek(frame * 40 + 40));
    }
}

// With sound, most containers start the picture a little after the file, and some shift or stretch a frame or two.
TEST_P(EveryVideoFormat, ShowsTheFramesThatTheWitnessesShowWhereThereIsSound) {
    const QString file = MakeClip(Name(), {.Seconds = 8, .Sound = TTestSound{}});
    const std::vector<std::pair<int, double>> frames = WitnessedFrames(file);
    ASSERT_EQ(frames.size(), 200);
    const struct {
        bool buffering;
        std::vector<int> targets;
    } cases[] = {{false, {0, 45, 1045, 3005, 2963, 7605, 1005, 965, 6005, 1965, 0, 7205, 125, 7919}},
                 {true, {0, 13, 41, 300, 301, 1000, 1043, 5000, 7919}}};
    for (const auto& [buffering, targets] : cases) {
        TFFmpegReader reader;
        ASSERT_TRUE(reader.Open(file, kBoth)) << reader.LastError();
        if (buffering) reader.StartBuffering();
        for (const int target : targets) {
            EXPECT_EQ(NumberAt(reader, target), WitnessedNumberAt(frames, target))
                << target << ", buffering " << buffering;
        }
    }
}

TEST_P(EveryVideoFormat, PlaysTheSoundAtTheTargetEachTimeItStarts) {
    const TTestSound sound{.ClicksAt = {0.1, 3.1, 3.9}, .SampleRate = 44100};
    ExpectClicksFrom(MakeClip(Name(), {.Seconds = 5, .Sound = sound}), {3080, 3080, 0}, 8);
}

TEST_P(EverySoundFormat, MixesEachSampleOnceAndSeeksToTheSample) {
    const TTestSound sound{.Seconds = 3, .ClicksAt = {0.1, 1, 2.9}, .SampleRate = 44100};
    ExpectClicksFrom(MakeSound(Name(), sound), {0, 900, 0}, 1);
}

TEST(ReaderOpen, TellsWhyItFailsAndStaysClosed) {
    QByteArray noise(65536, 0);
    std::ranges::generate(noise, QRandomGenerator(7));
    ReplaceFile(ScratchPath("noise.mp4"), noise);
    const QString silent = MakeClip("silent.mp4");
    ReplaceFile(ScratchPath("cut.mp4"), ReadFile(silent).left(1500));
    ReplaceFile(ScratchPath("words.mkv"), "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    QByteArray unknown = ReadFile(MakeSound("known.wav"));
    ReplaceFile(ScratchPath("unknown.wav"), unknown.replace(20, 2, "\x77\x77"));

    const std::pair<const char*, QString> cases[] = {
        {"missing.mp4", "Could not open file " + ScratchPath("missing.mp4")},
        {"noise.mp4", "Could not open file " + ScratchPath("noise.mp4")},
        {"cut.mp4", "Could not open file " + ScratchPath("cut.mp4")},
        {"words.mkv", "Could not find audio or video stream in the input"},
        {"unknown.wav", "Unsupported audio codec"}};
    TFFmpegReader reader;
    for (const auto& [name, error] : cases) {
        ASSERT_TRUE(reader.Open(silent, kBoth));
        EXPECT_FALSE(reader.Open(ScratchPath(name), kBoth));
        EXPECT_EQ(reader.LastError(), error);
        EXPECT_FALSE(reader.HasVideo() || reader.HasAudio() || reader.Seek(0));
        reader.StartBuffering();
        EXPECT_EQ(PeakOf(Play(reader, 0, 50)), 0);
    }
    EXPECT_FALSE(reader.Open(silent, {channelAudio}));
}

TEST(ReaderVideo, PlaysEveryFrameUpToTheEndMargin) {
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(MakeClip("clip.mp4", {.Seconds = 10, .FrameRate = 30, .Sound = TTestSound{}}), kBoth));
    EXPECT_EQ(reader.Duration(), 10'000);
    EXPECT_TRUE(reader.Video().Buffer().isNull());

    // Nobody takes the sound, which must not hold up the picture.
    reader.StartBuffering();
    std::vector<QImage> kept;
    for (int frame = 0; frame < 305; ++frame) {
        ASSERT_EQ(NumberAt(reader, Round(frame * 1000.0 / 30)), std::min(frame, 298));
        if (frame < 3) kept.push_back(reader.Video().Buffer());
    }
    EXPECT_EQ(NumberAt(reader, 0), 298) << "it went back while buffering";
    reader.StopBuffering();
    EXPECT_EQ(NumberAt(reader, -500), 0);

    reader.Close();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(FrameNumberOf(kept[frame]), frame) << "a kept image changed";
}

TEST(ReaderVideo, ShowsAClipOfOneFrame) {
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(MakeClip("clip.mp4", {.Seconds = 0.04}), kBoth));
    EXPECT_EQ(NumberAt(reader, 500), 0);
    EXPECT_FALSE(reader.NeedVideoSeek(0));
}

TEST(ReaderVideo, HoldsAFrameThroughAGapAndCountsFromTheStartOfTheFile) {
    const QStringList options{"-vf", "select='not(between(n,11,39))'", "-fps_mode", "vfr", "-output_ts_offset", "100"};
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(MakeClip("clip.mkv", {.Options = options}), kBoth));
    EXPECT_EQ(NumberAt(reader, 1000), 10);
    EXPECT_FALSE(reader.NeedVideoSeek(1599));
    EXPECT_EQ(NumberAt(reader, 1600), 40);
    EXPECT_EQ(NumberAt(reader, 1599), 10);
    EXPECT_EQ(NumberAt(reader, 60'000), 49);
}

TEST(ReaderVideo, ShowsWhatLiesBeforeTheCutOfATruncatedFile) {
    const QByteArray whole = ReadFile(MakeClip("whole.wmv", {.Seconds = 8}));
    ReplaceFile(ScratchPath("cut.wmv"), whole.left(whole.size() / 2));
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(ScratchPath("cut.wmv"), kBoth));
    reader.Seek(7000);
    EXPECT_FALSE(reader.Video().Buffer().isNull());
    EXPECT_EQ(NumberAt(reader, 1200), 30);
}

TEST(ReaderVideo, KeepsItsSizeWhenTheStreamChangesSizeAndLayout) {
    const QStringList raw{"-f", "h264", "-bf", "0"};
    const QString small = MakeClip("a.mp4", {.Seconds = 1, .Size = {162, 90}, .Options = raw});
    const QString large =
        MakeClip("b.mp4", {.Seconds = 1, .Size = {640, 480}, .Options = raw + QStringList{"-pix_fmt", "yuv444p"}});
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(Joined("both.mp4", small, large), kBoth));
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_EQ(NumberAt(reader, frame * 40), frame % 25);
        EXPECT_EQ(reader.Video().Buffer().size(), QSize(reader.Video().Width(), reader.Video().Height()));
    }
}

TEST(ReaderVideo, HonoursColourTagsAndAlpha) {
    const struct {
        const char* conversion;
        const char* options;
        QRgb expected = qRgb(30, 190, 20);
    } cases[] = {{"bt601,format=yuv420p", "-c:v ffv1"},
                 {"bt601:out_range=pc,format=yuv422p", "-c:v ffv1 -color_range pc"},
                 {"bt709,format=yuv420p", "-c:v ffv1 -colorspace bt709"},
                 {"bt709:out_range=pc,format=yuv444p", "-c:v ffv1 -colorspace bt709 -color_range pc"},
                 {"bt2020,format=yuv420p10", "-c:v ffv1 -colorspace bt2020nc"},
                 {"bt601,format=bgra", "-c:v ffv1", qRgba(15, 95, 10, 128)}};
    for (const auto& [conversion, options, expected] : cases) {
        const QString command = QString(
                                    "-y -f lavfi -i color=0x1EBE1480:s=70x50:d=0.04,format=rgba "
                                    "-vf scale=out_color_matrix=%1 %2")
                                    .arg(conversion, options);
        RunTool("ffmpeg", command.split(' ') << ScratchPath("colour.mkv"));
        TFFmpegReader reader;
        ASSERT_TRUE(reader.Open(ScratchPath("colour.mkv"), kBoth) && reader.Seek(0));
        const QRgb corner = reader.Video().Buffer().pixel(69, 49);
        EXPECT_THAT(FromQColor(corner), ColorNear(FromQColor(expected), 3)) << conversion;
        EXPECT_EQ(qAlpha(corner), qAlpha(expected)) << conversion;
    }
}

// Sound that begins before the picture's first key frame lies before the first place that the picture's index knows.
TEST(ReaderAudio, PlaysTheSoundBeforeThePictureAfterEverySeekToTheStart) {
    const struct {
        const char* name;
        const char* codecs;
        double pictureFrom;
    } files[] = {{"late.mkv", "-c:v libx264 -c:a libvorbis", 0.35},
                 {"late.webm", "-c:v libvpx-vp9 -deadline realtime -cpu-used 8 -c:a libopus", 0.35},
                 {"late.mp4", "-c:v libx264 -c:a aac", 0.35},
                 {"late.mov", "-c:v libx264 -c:a aac", 0.35},
                 {"late.avi", "-q:v 3", 0.35},
                 {"late.flv", "-q:v 3", 0.35},
                 {"late.mpeg", "-q:v 3", 0.35},
                 {"late.wmv", "-c:v msmpeg4v3 -q:v 3 -c:a wmav2 -b:a 128k", 0.35},
                 {"early.mkv", "-c:v libx264 -c:a libvorbis", 0},
                 {"early.mp4", "-c:v libx264 -c:a aac", 0}};
    // Back to the start at once, from elsewhere, as playback does it, reading ahead, and to a time before the picture.
    const struct {
        int elsewhere;
        int from;
        bool buffering;
    } replays[] = {{-1, 0, false}, {1500, 0, false}, {700, 0, true}, {1500, 200, false}};
    for (const auto& [name, codecs, pictureFrom] : files) {
        const QString file = MakeLatePicture(name, codecs, pictureFrom, "0.5*sin(2*PI*440*t)");
        for (const TFFmpegChannels channels : {kBoth, TFFmpegChannels{channelAudio}}) {
            SCOPED_TRACE(
                QString("%1 with%2 its picture").arg(name, channels.Contains(channelVideo) ? "" : "out").toStdString());
            TFFmpegReader reader;
            ASSERT_TRUE(reader.Open(file, channels)) << reader.LastError();
            const auto [onset, end] = LoudSpan(Play(reader, 0, 2500));
            ASSERT_GT(end - onset, 1900 * kSamplesPerMs);
            for (const auto& [elsewhere, from, buffering] : replays) {
                if (elsewhere >= 0) {
                    reader.Seek(elsewhere);
                    Play(reader, static_cast<float>(elsewhere), 100);
                }
                reader.Seek(from);
                if (buffering) reader.StartBuffering();
                const auto [again, againEnd] = LoudSpan(Play(reader, static_cast<float>(from), 2500));
                reader.StopBuffering();
                const double onsetMs = static_cast<double>(onset) / kSamplesPerMs;
                EXPECT_THAT(again, SampleNear(std::max(onsetMs - from, 0.0), 1)) << elsewhere << " to " << from;
                EXPECT_THAT(againEnd, SampleNear(static_cast<double>(end) / kSamplesPerMs - from, 1))
                    << elsewhere << " to " << from;
            }
        }
    }
}

TEST(ReaderAudio, KeepsInStepWithItsTarget) {
    const QString file = MakeSound("clicks.flac", {.ClicksAt = {0, 1}});
    for (const float from : {0.f, -30.f, -7.f, 10.f, 700.f}) {
        TFFmpegReader reader;
        ASSERT_TRUE(reader.Open(file, {channelAudio}));
        reader.StartBuffering();
        const std::vector<int> clicks = FindClicks(Play(reader, from, 1200));
        ASSERT_EQ(clicks.size(), from <= 0 ? 2 : 1) << from;
        EXPECT_THAT(clicks.back(), SampleNear(1000 - from, 0.1)) << from;
        EXPECT_NEAR(reader.Audio().Clock(), from + 1200, 0.1);
    }
}

TEST(ReaderAudio, OnceInStepOnlyCorrectsBeyondItsTolerance) {
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(MakeSound("tone.wav"), {channelAudio}));
    Play(reader, 0, 100);
    Play(reader, 115, 100);
    EXPECT_EQ(reader.Audio().Clock(), 200);
    EXPECT_EQ(PeakOf(Play(reader, 170, 21)), 0);
    Play(reader, 500, 100);
    EXPECT_EQ(reader.Audio().Clock(), 600);
}

TEST(ReaderAudio, AddsToTheOutputAtItsVolumeAndResamplesToTheLastSample) {
    const QString file = MakeSound("tone.flac", {.Seconds = 1, .Amplitude = 0.8, .SampleRate = 22050});
    for (const auto& [volume, peak] : {std::pair{1.f, 0.8f}, {0.5f, 0.4f}, {2.f, 1.f}}) {
        TFFmpegReader reader;
        ASSERT_TRUE(reader.Open(file, {channelAudio}));
        std::vector<float> stream(2 * 1100 * kSamplesPerMs, 0.25f);
        reader.Audio().Playback(stream, {.Volume = volume});
        EXPECT_NEAR(PeakOf(stream), 0.25f + peak, 0.01);
        EXPECT_NEAR(reader.Audio().Clock(), 1000, 0.1);
        EXPECT_EQ(stream.back(), 0.25f);
    }
}

TEST(ReaderAudio, FollowsAStreamThatChangesRateAndChannels) {
    const QString first = MakeSound("a.aac", {.Seconds = 1, .ToneHz = 500, .SampleRate = 22050, .Channels = 1});
    const QString second = MakeSound("b.aac", {.Seconds = 1, .ToneHz = 800});
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(Joined("both.aac", first, second), {channelAudio}));
    std::vector<float> stream(2 * 2000 * kSamplesPerMs);
    reader.Audio().Playback(stream, {});
    const std::vector<float> left = LeftChannel(stream);
    EXPECT_GT(ToneAmplitude(std::span(left).subspan(300 * kSamplesPerMs, 500 * kSamplesPerMs), 500), 0.3);
    EXPECT_GT(ToneAmplitude(std::span(left).last(500 * kSamplesPerMs), 800), 0.45);
}

TEST(ReaderThreads, SoundAndPictureGoOnWhileBufferingStartsAndStops) {
    TFFmpegReader reader;
    ASSERT_TRUE(reader.Open(MakeClip("clip.mp4", {.Seconds = 8, .Sound = TTestSound{}}), kBoth));
    reader.StartBuffering();
    std::vector<float> sound;
    {
        const std::jthread mixer([&] { sound = Play(reader, 0, 7000); });
        for (int frame = 0; frame < 150; ++frame) {
            EXPECT_EQ(NumberAt(reader, frame * 40), frame);
            reader.StopBuffering();
            reader.StartBuffering();
        }
    }
    EXPECT_NEAR(ToneAmplitude(sound, 440), 0.5, 0.02) << "a gap or a repeat shifts the phase of the tone";
}
