#include "media/reader/UFFmpegDemuxer.h"

#include <optional>
#include <span>

#include "platform/base/UError.h"

namespace {

constexpr int kAudioQueueLimit = 80 * 1024;
constexpr int kVideoQueueLimit = 1280 * 1024;

constexpr AVRational kMicroseconds{1, AV_TIME_BASE};
constexpr int kMicrosecondsPerMs = 1000;

bool IsVideo(const AVStream& stream) {
    return stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
}

// Encoders start their sound with a frame or two of lead-in, which many containers cannot mark, so that the sound
// seems to begin a little before the picture that was recorded with it: 5 to 46 ms for MP3, AAC, AC3 or WMA (m).
constexpr std::int64_t kLeadInUs = 50'000;

std::optional<std::int64_t> StartOf(const AVStream& stream) {
    if (stream.start_time == AV_NOPTS_VALUE) return std::nullopt;
    return av_rescale_q(stream.start_time, stream.time_base, kMicroseconds);
}

/// The samples of one WMA frame, which the format sets by the sample rate.
int WmaFrameSamples(const AVCodecParameters& codec) {
    const int rate = codec.sample_rate;
    const bool isShort = rate <= 22'050 || (rate <= 32'000 && codec.codec_id == AV_CODEC_ID_WMAV1);
    return 1 << (rate <= 16'000 ? 9 : isShort ? 10 : 11);
}

/// Where the sound of the stream begins. The first frame of WMA is its encoder's lead-in, which an ASF file holds as
/// sound, and of which its decoder makes nothing.
std::optional<std::int64_t> SoundStart(const AVStream& stream) {
    const std::optional<std::int64_t> start = StartOf(stream);
    const AVCodecParameters& codec = *stream.codecpar;
    const bool isWma = codec.codec_id == AV_CODEC_ID_WMAV1 || codec.codec_id == AV_CODEC_ID_WMAV2;
    if (!start || !isWma || codec.sample_rate <= 0) return start;
    return *start + av_rescale(WmaFrameSamples(codec), AV_TIME_BASE, codec.sample_rate);
}

const AVStream* BestStream(const AVFormatContext& input, AVMediaType type) {
    const int found = av_find_best_stream(const_cast<AVFormatContext*>(&input), type, -1, -1, nullptr, 0);
    return found >= 0 ? input.streams[found] : nullptr;
}

double GuessFrameRate(AVFormatContext& input, AVStream& stream) {
    const AVRational rate = av_guess_frame_rate(&input, &stream, nullptr);
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
}

}  // namespace

TInputContext OpenInput(const QString& fileName) {
    SilenceFFmpegLog();
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, FFmpegUrl(fileName).constData(), nullptr, nullptr) < 0) {
        throw EError(QString("Could not open file %1").arg(fileName));
    }
    TInputContext input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0) throw EError("Could not find stream information");
    return input;
}

// A sound that begins shortly before the picture begins with it: the lead is its encoder's lead-in, and the picture's
// frames then fall on those of an export. A longer lead is sound of its own, and the picture waits for it.
std::int64_t ContentStart(const AVFormatContext& input) {
    const AVStream* video = BestStream(input, AVMEDIA_TYPE_VIDEO);
    const AVStream* sound = BestStream(input, AVMEDIA_TYPE_AUDIO);
    const std::optional<std::int64_t> picture =
        video && !(video->disposition & AV_DISPOSITION_ATTACHED_PIC) ? StartOf(*video) : std::nullopt;
    const std::optional<std::int64_t> heard = sound ? SoundStart(*sound) : std::nullopt;
    if (picture && heard) return *heard < *picture - kLeadInUs ? *heard : *picture;
    if (picture || heard) return picture ? *picture : *heard;
    return input.start_time == AV_NOPTS_VALUE ? 0 : input.start_time;
}

TFFmpegDemuxer::TFFmpegDemuxer(TInputContext input, int streamId, std::int64_t origin)
    : FInput(std::move(input)),
      FStream(*FInput->streams[streamId]),
      FStartTime(origin),
      FFrameRate(GuessFrameRate(*FInput, FStream)),
      FQueue(IsVideo(FStream) ? kVideoQueueLimit : kAudioQueueLimit) {
    DiscardOtherStreams(true);
}

double TFFmpegDemuxer::TimeOf(std::int64_t timestamp) const {
    const std::int64_t microseconds = av_rescale_q(timestamp, FStream.time_base, kMicroseconds);
    return static_cast<double>(av_sat_sub64(microseconds, FStartTime)) / kMicrosecondsPerMs;
}

void TFFmpegDemuxer::SetBuffering(bool buffering) {
    const std::scoped_lock lock(FThreadMutex);
    if (buffering == FThread.joinable()) return;
    FQueue.SetFilling(buffering);
    FThread = buffering ? std::jthread([this] { DemuxThreadProc(); }) : std::jthread();
}

void TFFmpegDemuxer::DemuxThreadProc() {
    pthread_setname_np(pthread_self(), "demux");
    while (FQueue.WaitForRoom()) Demux();
}

TPacket TFFmpegDemuxer::Read(bool wait) {
    TPacket packet = FQueue.Get(wait);
    while (!packet && !FQueue.Filling() && !FQueue.Exhausted()) {
        Demux();
        packet = FQueue.Get(wait);
    }
    return packet;
}

// What cannot be read any further has ended: the part of a damaged file before the damage still plays.
void TFFmpegDemuxer::Demux() {
    const std::scoped_lock lock(FInputMutex);
    FUntouched = false;
    TPacket packet = MakePacket();
    if (av_read_frame(FInput.get(), packet.get()) < 0) return FQueue.SetEof();
    // To a decoder, an empty packet would mean the end.
    if (packet->stream_index != FStream.index || packet->size == 0) return;
    if (packet->flags & AV_PKT_FLAG_KEY) FAwaitsKeyFrame = false;
    if (!FAwaitsKeyFrame) FQueue.Put(std::move(packet));
}

bool TFFmpegDemuxer::SeekFrame(std::int64_t target) {
    const std::scoped_lock lock(FInputMutex);
    if (FUntouched && target <= 0) return true;

    const std::int64_t microseconds = av_sat_add64(FStartTime, av_rescale(target, kMicrosecondsPerMs, 1));
    // A file without an index is searched through the packets of the stream.
    const auto seekThrough = [&](const AVStream& stream) {
        const std::int64_t timestamp = av_rescale_q(microseconds, kMicroseconds, stream.time_base);
        const auto seek = [&](int flags) { return av_seek_frame(FInput.get(), stream.index, timestamp, flags) >= 0; };
        return seek(AVSEEK_FLAG_BACKWARD) || seek(0);
    };

    // The picture's index begins at its first key frame, and a seek through it to a time before that lands there, past
    // the sound that begins earlier. Near the start, the sound's own packets are as quick to search; a stream that
    // cannot be searched, as in a damaged file, is found through the picture's index as before.
    DiscardOtherStreams(false);
    const bool moved = (target <= 0 && seekThrough(FStream)) || seekThrough(MasterStream());
    DiscardOtherStreams(true);
    if (!moved) return false;

    FQueue.Flush();
    FUntouched = false;
    // Some formats land between key frames, from where a picture comes out broken.
    FAwaitsKeyFrame = IsVideo(FStream) && target > 0;
    return true;
}

void TFFmpegDemuxer::DiscardOtherStreams(bool discard) {
    for (AVStream* stream : std::span(FInput->streams, FInput->nb_streams)) {
        if (stream != &FStream) stream->discard = discard ? AVDISCARD_ALL : AVDISCARD_DEFAULT;
    }
}

// A file with a picture is indexed by the picture's key frames, also when only its sound is wanted.
const AVStream& TFFmpegDemuxer::MasterStream() const {
    const int video = av_find_best_stream(FInput.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const bool hasMovingPicture = video >= 0 && !(FInput->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC);
    return hasMovingPicture ? *FInput->streams[video] : FStream;
}
