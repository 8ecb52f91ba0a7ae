#include "platform/sound/USoundCapture.h"

#include <algorithm>
#include <vector>

#include "platform/sound/UPulseConnection.h"
#include "platform/sound/USoundDevices.h"

namespace {

// Left to itself, the server hands over two seconds at a time.
constexpr pa_usec_t kFragmentUs = 20'000;
// A device that has fallen silent must not hold up a stop.
constexpr int kStopCheckUs = 50'000;
constexpr auto kServerChooses = static_cast<std::uint32_t>(-1);

pa_channel_map ChannelMap(const TSoundDevice& device) {
    pa_channel_map map{};
    for (const int position : device.Positions) map.map[map.channels++] = static_cast<pa_channel_position_t>(position);
    return map;
}

}  // namespace

TSoundCapture::TSoundCapture(const TSoundDevice& device)
    : FConnection(std::make_unique<TPulseConnection>()), FStream(nullptr, pa_stream_unref) {
    const pa_channel_map map = ChannelMap(device);
    const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(device.Format.SampleRate), map.channels};
    FStream.reset(pa_stream_new(FConnection->Context(), "Recording", &spec, &map));
    if (!FStream) return;

    const pa_buffer_attr buffer{.maxlength = kServerChooses,
                                .fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kFragmentUs, &spec))};
    // The timing is kept up to date, so that every fragment can be given the moment that it was captured. An unplugged
    // microphone ends the stream rather than having the server move it to whatever source is left, so that its loss
    // shows; the computer's sound follows the output to wherever it moves.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                      PA_STREAM_AUTO_TIMING_UPDATE |
                                                      (device.IsOutput ? PA_STREAM_NOFLAGS : PA_STREAM_DONT_MOVE));
    FConnected = std::chrono::steady_clock::now();
    if (pa_stream_connect_record(FStream.get(), device.Source.constData(), &buffer, flags) >= 0) {
        FConnection->WaitUntil([this] { return pa_stream_get_state(FStream.get()) != PA_STREAM_CREATING; });
    }
}

TSoundCapture::~TSoundCapture() = default;

bool TSoundCapture::IsRecording() const {
    return FStream && pa_stream_get_state(FStream.get()) == PA_STREAM_READY;
}

void TSoundCapture::Listen(const std::stop_token& stop, const TReceiver& receive) {
    while (!stop.stop_requested() && IsRecording() && FConnection->Iterate(kStopCheckUs)) Drain(receive);

    // The server answers in order, so whatever it has sent so far arrives before this answer does.
    if (IsRecording()) FConnection->Await(pa_stream_update_timing_info(FStream.get(), nullptr, nullptr));
    Drain(receive);
}

void TSoundCapture::Drain(const TReceiver& receive) {
    const void* data = nullptr;
    std::size_t bytes = 0;
    while (IsRecording() && pa_stream_peek(FStream.get(), &data, &bytes) == 0 && bytes > 0) {
        // The latency is that of the fragment's first sample until the fragment is dropped.
        // Nothing was captured for the stream before it asked for sound, whatever a latency that is not yet settled
        // says.
        const TTime captured = std::max(std::chrono::steady_clock::now() - Latency(), FConnected);
        const std::size_t count = bytes / sizeof(std::int16_t);
        if (data) {
            receive({static_cast<const std::int16_t*>(data), count}, captured);
        } else {
            receive(std::vector<std::int16_t>(count), captured);
        }
        pa_stream_drop(FStream.get());
    }
}

std::chrono::microseconds TSoundCapture::Latency() {
    pa_usec_t latency = 0;
    int negative = 0;
    // The first timing comes a moment after the stream is ready.
    if (pa_stream_get_latency(FStream.get(), &latency, &negative) != 0) {
        FConnection->Await(pa_stream_update_timing_info(FStream.get(), nullptr, nullptr));
        if (pa_stream_get_latency(FStream.get(), &latency, &negative) != 0) return {};
    }
    // A monitor can be ahead of the sound it is given, and its latency is then below 0.
    const std::chrono::microseconds usec(static_cast<std::int64_t>(latency));
    return negative ? -usec : usec;
}
