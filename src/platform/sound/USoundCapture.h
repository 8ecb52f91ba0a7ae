// The running stream of samples from one sound device.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>

struct pa_stream;
struct TSoundDevice;
class TPulseConnection;

/// Made on one thread, it may then be handed to another to `Listen`.
class TSoundCapture {
public:
    using TTime = std::chrono::steady_clock::time_point;
    /// `captured` is when the server captured the first of the samples, which reach us that much later.
    using TReceiver = std::function<void(std::span<const std::int16_t> samples, TTime captured)>;

    /// The device records from here on.
    explicit TSoundCapture(const TSoundDevice& device);
    ~TSoundCapture();

    bool IsRecording() const;

    /// Passes on the sound, in the device's format and about every 20 ms, until it is asked to stop or the stream is
    /// lost. A gap in the stream comes as silence of its length.
    void Listen(const std::stop_token& stop, const TReceiver& receive);

private:
    void Drain(const TReceiver& receive);
    /// How long ago the server captured the next sample to be read.
    std::chrono::microseconds Latency();

    std::unique_ptr<TPulseConnection> FConnection;
    std::unique_ptr<pa_stream, void (*)(pa_stream*)> FStream;
    TTime FConnected;
};
