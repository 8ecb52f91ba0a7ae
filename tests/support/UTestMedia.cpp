#include "support/UTestMedia.h"

#include <complex>

#include "platform/base/UFiles.h"
#include "platform/base/UNumbers.h"
#include "platform/document/UJson.h"
#include "support/UTestProcess.h"
#include "support/UTestSupport.h"

namespace {

// A frame is a row of bars, one for each bit, above the same row inverted: no other picture passes for a number.
constexpr int kBits = 16;

QStringList Words(const QString& text) {
    return text.split(' ', Qt::SkipEmptyParts);
}

QByteArray RunFFmpeg(const QStringList& arguments, const QByteArray& input = {}) {
    return RunTool("ffmpeg", Words("-v error -y -filter_threads 1") + arguments, input);
}

QByteArray NumberedFrames(int count) {
    QByteArray pixels;
    for (int number = 0; number < count; ++number) {
        for (const int row : {number, ~number}) {
            for (int bit = 0; bit < kBits; ++bit) pixels += row >> bit & 1 ? '\xFF' : '\0';
        }
    }
    return pixels;
}

QStringList SoundInput(const TTestSound& sound, double seconds) {
    QStringList clicks;
    for (const double at : sound.ClicksAt) clicks << QString("gte(t,%1)*lt(t,%1+0.001)").arg(at, 0, 'f', 6);
    const QString wave = clicks.isEmpty() ? QString("sin(2*PI*%1*t)").arg(sound.ToneHz) : clicks.join('+');
    const QStringList channels(sound.Channels, QString("%1*(%2)").arg(sound.Amplitude).arg(wave));
    return Words(QString("-f lavfi -i aevalsrc='%1':s=%2,atrim=duration=%3")
                     .arg(channels.join('|'))
                     .arg(sound.SampleRate)
                     .arg(seconds));
}

QStringList VideoCodecOptions(const QString& name) {
    const QString extension = LowerExtension(name);
    if (extension == ".webm") return Words("-c:v libvpx-vp9 -deadline realtime -cpu-used 8 -crf 20 -b:v 0");
    if (extension == ".wmv") return Words("-c:v wmv2 -q:v 3");
    if (!Words(".mp4 .mov .mkv").contains(extension)) return Words("-q:v 3");
    return Words("-c:v libx264 -preset veryfast -bf 2 -b_strategy 0 -sc_threshold 0");
}

/// What a filter measures in each frame of one kind of the file, at the frame's time in ms, as ffmpeg reckons it from
/// the timestamps: from the start of the file. A measure that is no number is minus infinity.
std::vector<std::pair<double, double>> Measures(const QString& fileName, char kind, const QString& filters) {
    const QString options =
        QString("-%1n -%2f %3:file=- -f null -").arg(kind == 'v' ? 'a' : 'v').arg(kind).arg(filters);
    const QByteArray printed = RunFFmpeg(QStringList{"-i", "file:" + fileName} + Words(options));
    std::vector<std::pair<double, double>> measures;
    for (const QByteArray& line : printed.split('\n')) {
        if (line.startsWith("frame:")) {
            measures.emplace_back(line.mid(line.indexOf("pts_time:") + 9).trimmed().toDouble() * 1000, 0);
        } else if (const qsizetype equals = line.indexOf('='); equals >= 0 && !measures.empty()) {
            bool isNumber = false;
            const double value = line.mid(equals + 1).toDouble(&isNumber);
            measures.back().second = isNumber ? value : -std::numeric_limits<double>::infinity();
        }
    }
    return measures;
}

/// The times at which the measure rises to `threshold` from below.
std::vector<double> Onsets(std::span<const std::pair<double, double>> measures, double threshold) {
    std::vector<double> onsets;
    bool isOn = false;
    for (const auto& [time, value] : measures) {
        if (value >= threshold && !isOn) onsets.push_back(time);
        isOn = value >= threshold;
    }
    return onsets;
}

TDocument Probe(const QString& fileName, const QString& options) {
    return ParseJson(RunTool("ffprobe", Words("-v error -of json " + options) << "file:" + fileName));
}

}  // namespace

QString MakeSound(const QString& name, const TTestSound& sound) {
    const QString path = ScratchPath(name);
    RunFFmpeg(SoundInput(sound, sound.Seconds) + sound.Options << "file:" + path);
    return path;
}

QString MakeClip(const QString& name, const TTestClip& clip) {
    const QString path = ScratchPath(name);
    QStringList arguments =
        Words(QString("-f rawvideo -pix_fmt gray -s %1x2 -r %2 -i -").arg(kBits).arg(clip.FrameRate));
    if (clip.Sound) arguments += SoundInput(*clip.Sound, clip.Seconds) + clip.Sound->Options;
    arguments += Words(QString("-s %1x%2 -sws_flags neighbor -pix_fmt yuv420p -threads 1 -g %3")
                           .arg(clip.Size.width())
                           .arg(clip.Size.height())
                           .arg(clip.FrameRate));
    arguments += VideoCodecOptions(name) + clip.Options;
    RunFFmpeg(arguments << "file:" + path, NumberedFrames(Round(clip.Seconds * clip.FrameRate)));
    return path;
}

QString MakeFlashes(const QString& name, double seconds, double pictureFrom) {
    const QString path = ScratchPath(name);
    const QString extension = LowerExtension(name);
    const QString tone = "0.5*gte(t,1)*lt(mod(t,1),0.05)*sin(2*PI*1000*t)";
    // Opus that ffmpeg 5.1 writes into WEBM reads back a codec delay, 6.5 ms, before its picture (m): it goes in later.
    const QString lead = extension == ".webm" ? "-itsoffset 0.0065" : "";
    QStringList arguments = Words(
        QString("-copyts %1 -f lavfi -i aevalsrc='%2|%2':s=%3:d=%4").arg(lead, tone).arg(kTestSampleRate).arg(seconds));
    if (!Words(".mp3 .flac .wav .aac .m4a .wma .ogg .opus").contains(extension)) {
        // Trimmed frames keep their timestamps.
        arguments += Words(QString("-f lavfi -i color=black:s=160x120:r=25:d=%1,trim=start=%2,"
                                   "drawbox=x=40:y=30:w=80:h=60:color=white:t=fill:enable='gte(t,1)*lt(mod(t,1),0.2)'")
                               .arg(seconds)
                               .arg(pictureFrom));
        arguments += Words("-pix_fmt yuv420p -threads 1");
        arguments +=
            extension == ".wmv" ? Words("-c:v msmpeg4v3 -q:v 3 -c:a wmav2 -b:a 128k") : VideoCodecOptions(name);
    }
    RunFFmpeg(arguments << "file:" + path);
    return path;
}

QString MakeLatePicture(const QString& name, const QString& codecs, double pictureFrom, const QString& sound) {
    const QString path = ScratchPath(name);
    // Trimmed frames keep their timestamps.
    const QString inputs = QString(
                               "-copyts -f lavfi -i aevalsrc='%1|%1':s=%2:d=2 "
                               "-f lavfi -i color=black:s=160x120:r=25:d=2,trim=start=%3 -pix_fmt yuv420p -threads 1")
                               .arg(sound)
                               .arg(kTestSampleRate)
                               .arg(pictureFrom);
    RunFFmpeg(Words(inputs) + Words(codecs) << "file:" + path);
    return path;
}

std::vector<double> FlashTimes(const QString& fileName) {
    return Onsets(Measures(fileName, 'v', "signalstats,metadata=print:key=lavfi.signalstats.YMAX"), 128);
}

// Millisecond by millisecond, at the peak's level in dB; the tone peaks at -6 dB.
std::vector<double> ToneTimes(const QString& fileName) {
    const QString filters = QString(
                                "aresample=%1,asetnsamples=n=%2:p=0,astats=metadata=1:reset=1,"
                                "ametadata=print:key=lavfi.astats.Overall.Peak_level")
                                .arg(kTestSampleRate)
                                .arg(kTestSampleRate / 1000);
    return Onsets(Measures(fileName, 'a', filters), -12);
}

int FrameNumberOf(const QImage& image, QRect area) {
    constexpr int kLeastContrast = 96;
    if (area.isNull()) area = image.rect();
    if (area.isEmpty() || !image.rect().contains(area)) return -1;

    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int x = area.x() + area.width() * (2 * bit + 1) / (2 * kBits);
        const auto grayAt = [&](int quarter) { return qGray(image.pixel(x, area.y() + area.height() * quarter / 4)); };
        const int contrast = grayAt(1) - grayAt(3);
        if (std::abs(contrast) < kLeastContrast) return -1;
        if (contrast > 0) number |= 1 << bit;
    }
    return number;
}

std::vector<QImage> DecodeFrames(const QString& fileName) {
    const TDocument stream = ProbeStream(fileName, "video");
    const int width = stream["width"].AsInteger();
    const int height = stream["height"].AsInteger();
    const QByteArray pixels = RunFFmpeg(QStringList{"-i", "file:" + fileName} +
                                        Words("-an -fps_mode passthrough -f rawvideo -pix_fmt bgra -"));

    std::vector<QImage> frames;
    const qsizetype frameSize = qsizetype{width} * height * 4;
    for (qsizetype at = 0; at + frameSize <= pixels.size(); at += frameSize) {
        const QImage frame(reinterpret_cast<const uchar*>(pixels.data() + at), width, height, QImage::Format_ARGB32);
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return frames;
}

std::vector<int> DecodeFrameNumbers(const QString& fileName) {
    std::vector<int> numbers;
    for (const QImage& frame : DecodeFrames(fileName)) numbers.push_back(FrameNumberOf(frame));
    return numbers;
}

std::vector<float> DecodeSound(const QString& fileName, int channel) {
    const QString options = QString("-vn -af pan=mono|c0=c%1 -ar %2 -f f32le -").arg(channel).arg(kTestSampleRate);
    const QByteArray bytes = RunFFmpeg(QStringList{"-i", "file:" + fileName} + Words(options));
    const auto* samples = reinterpret_cast<const float*>(bytes.data());
    return {samples, samples + bytes.size() / sizeof(float)};
}

std::vector<double> DecodeFrameTimes(const QString& fileName) {
    const TDocument found = Probe(fileName, "-select_streams v:0 -show_entries frame=best_effort_timestamp_time");
    std::vector<double> times;
    for (const TValue& frame : found["frames"].AsArray()) {
        times.push_back(1000 * frame.AsDocument()["best_effort_timestamp_time"].ToDouble());
    }
    return times;
}

double FlashTime(const QString& fileName) {
    const std::vector<QImage> frames = DecodeFrames(fileName);
    const std::vector<double> times = DecodeFrameTimes(fileName);
    EXPECT_EQ(frames.size(), times.size()) << fileName;
    for (std::size_t i = 0; i < std::min(frames.size(), times.size()); ++i) {
        const QImage& frame = frames[i];
        if (qGray(frame.pixel(frame.width() / 2, frame.height() / 2)) > 128) return times[i] / 1000;
    }
    ADD_FAILURE() << "No flash in " << fileName.toStdString();
    return 0;
}

// The decoded sound begins with the first frame that the decoder gives, which need not be the stream's first packet:
// a WMA decoder makes nothing of its first two.
double FirstSoundFrame(const QString& fileName) {
    const QString options =
        "-v error -select_streams a -read_intervals %+1 -show_entries frame=best_effort_timestamp_time "
        "-of csv=p=0";
    const QByteArray times = RunTool("ffprobe", options.split(' ') << fileName).trimmed();
    return times.left(times.indexOf('\n')).split(',').first().toDouble();
}

double SoundOnset(const QString& fileName) {
    const std::vector<float> samples = DecodeSound(fileName);
    const auto loud = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.1f; });
    EXPECT_NE(loud, samples.end()) << fileName.toStdString();
    return FirstSoundFrame(fileName) + static_cast<double>(loud - samples.begin()) / kTestSampleRate;
}

std::vector<float> LeftChannel(std::span<const float> stereo) {
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

std::vector<int> FindClicks(std::span<const float> samples) {
    constexpr float kSilence = 0.02f;
    constexpr int kShortestPause = kTestSampleRate / 20;
    // Half of the peak lies above the ringing that a codec puts before a click.
    const float threshold = std::max(PeakOf(samples) / 2, kSilence);
    std::vector<int> clicks;
    for (int i = 0; i < std::ssize(samples); ++i) {
        if (std::abs(samples[i]) < threshold) continue;
        clicks.push_back(i);
        i += kShortestPause;
    }
    return clicks;
}

float ToneAmplitude(std::span<const float> samples, double hz, int sampleRate) {
    const double step = 2 * std::numbers::pi * hz / sampleRate;
    std::complex<double> sum;
    for (int i = 0; i < std::ssize(samples); ++i) sum += std::polar(1.0, step * i) * double{samples[i]};
    return samples.empty() ? 0 : static_cast<float>(2 * std::abs(sum) / static_cast<double>(samples.size()));
}

TDocument ProbeFormat(const QString& fileName) {
    return Probe(fileName, "-show_format")["format"].AsDocument();
}

TDocument ProbeStream(const QString& fileName, const QString& type) {
    const TDocument found = Probe(fileName, "-count_packets -show_streams -select_streams " + type.left(1));
    const TArray& streams = found["streams"].AsArray();
    return streams.empty() ? TDocument() : streams.front().AsDocument();
}

double WitnessedContentStart(const QString& fileName) {
    const TDocument video = ProbeStream(fileName, "video");
    if (!video.IsEmpty() && video["disposition"].AsDocument()["attached_pic"].ToDouble() == 0) {
        return video["start_time"].ToDouble();
    }
    const TDocument sound = ProbeStream(fileName, "audio");
    if (sound.IsEmpty()) return ProbeFormat(fileName)["start_time"].ToDouble();
    const QString codec = sound["codec_name"].AsString();
    const double start = sound["start_time"].ToDouble();
    if (codec != "wmav1" && codec != "wmav2") return start;
    // The samples of a WMA frame, which its encoder spends on the lead-in.
    const double rate = sound["sample_rate"].ToDouble();
    const bool isShort = rate <= 22'050 || (rate <= 32'000 && codec == "wmav1");
    return start + (rate <= 16'000 ? 512 : isShort ? 1024 : 2048) / rate;
}

double ProbeSeconds(const QString& fileName) {
    return ProbeFormat(fileName)["duration"].ToDouble();
}
