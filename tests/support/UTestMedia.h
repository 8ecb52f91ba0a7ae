// Clips and sounds made to order by the ffmpeg command, and that command and ffprobe as witnesses of what a file holds.
#pragma once

#include <QImage>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "media/USamples.h"
#include "platform/document/UDocument.h"

/// The rate at which sound is decoded and judged.
constexpr int kTestSampleRate = 48000;

/// A sine tone, the same on every channel.
struct TTestSound {
    double Seconds = 2;
    double ToneHz = 440;
    double Amplitude = 0.5;
    /// When there are any, the sound is silence with a click of a millisecond at each of these seconds.
    std::vector<double> ClicksAt;
    int SampleRate = kTestSampleRate;
    int Channels = 2;
    /// More output options for ffmpeg.
    QStringList Options;
};

/// A video whose frames show their own number, counted from 0, as black and white bars.
struct TTestClip {
    double Seconds = 2;
    int FrameRate = 25;
    QSize Size{320, 240};
    /// Lasts as long as the clip.
    std::optional<TTestSound> Sound;
    /// More output options for ffmpeg, which win over the defaults.
    QStringList Options;
};

// Both make `ScratchPath(name)` in the format of its extension and return that path.
QString MakeSound(const QString& name, const TTestSound& sound = {});
/// MP4, MOV and MKV get H.264 with B-frames, WEBM gets VP9, and there is a key frame each second. Where there is sound,
/// only MP4 and MOV start the picture at exactly 0: the others delay it by the sound codec's lead-in.
QString MakeClip(const QString& name, const TTestClip& clip = {});

/// Black with a white flash of a fifth of a second, and silence with a tone of 50 ms, each beginning at every whole
/// second from the first on: picture and sound in step, as ffmpeg reads them back. The picture begins at `pictureFrom`
/// seconds, the sound at 0. In the format of the extension, a WMV as the recorder writes it (MS-MPEG4 and WMA); a sound
/// format gets the sound alone.
QString MakeFlashes(const QString& name, double seconds = 3, double pictureFrom = 0);
/// A tone of 50 ms at 0.1 s and another at 1.1 s, as an expression of t for ffmpeg's aevalsrc.
constexpr char kTwoTones[] = "0.5*gte(t,0.1)*lt(mod(t-0.1,1),0.05)*sin(2*PI*1000*t)";
/// Two seconds of `sound`, an expression of t, on both channels from the start of the file, under a black picture that
/// begins `pictureFrom` seconds in. `codecs` are ffmpeg's options that choose the codecs.
QString MakeLatePicture(const QString& name, const QString& codecs, double pictureFrom,
                        const QString& sound = kTwoTones);
/// When each flash or tone begins, in ms from the start of the file, as ffmpeg decodes them by the file's timestamps.
std::vector<double> FlashTimes(const QString& fileName);
std::vector<double> ToneTimes(const QString& fileName);

/// The number that a frame of such a clip shows, at any scale, when it fills `area` (by default the whole image).
/// -1 for any other picture.
int FrameNumberOf(const QImage& image, QRect area = {});

/// Every frame of the file, as it is stored: none is dropped or repeated.
std::vector<QImage> DecodeFrames(const QString& fileName);
std::vector<int> DecodeFrameNumbers(const QString& fileName);
/// When each of those frames begins, in ms of the file's own timestamps.
std::vector<double> DecodeFrameTimes(const QString& fileName);
/// One channel of the file's sound, at `kTestSampleRate`.
std::vector<float> DecodeSound(const QString& fileName, int channel = 0);

// When a change first shows in the file, in seconds of the file's own timestamps, as ffmpeg reads them.
/// When the middle of the picture first turns light.
double FlashTime(const QString& fileName);
/// When the sound first turns loud.
double SoundOnset(const QString& fileName);

std::vector<float> LeftChannel(std::span<const float> stereo);
/// The sample at which each click begins.
std::vector<int> FindClicks(std::span<const float> samples);
/// The amplitude of the sine of that frequency in the samples.
float ToneAmplitude(std::span<const float> samples, double hz, int sampleRate = kTestSampleRate);

/// ffprobe's fields of the container: "format_name", "duration" and so on. Throws for a file that it cannot read.
TDocument ProbeFormat(const QString& fileName);
/// Its fields of the first "video" or "audio" stream, "nb_read_packets" among them; empty when there is none.
TDocument ProbeStream(const QString& fileName, const QString& type);
double ProbeSeconds(const QString& fileName);
/// Where the content of a file that this test support made begins, as ffprobe sees its streams, in seconds of the
/// file: its first picture, with which its sound was made; without one, its sound, less the lead-in of a WMA encoder.
double WitnessedContentStart(const QString& fileName);
