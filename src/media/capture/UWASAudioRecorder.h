// Capturing a microphone, or the sound that the computer plays, into a ring buffer as 16-bit samples.
#pragma once

#include <QStringList>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

#include "platform/base/UEvent.h"
#include "platform/base/UMainThread.h"
#include "platform/sound/USoundDevices.h"

class TRingBuffer;

enum class TCaptureDeviceType { Loopback, Microphone };

/// Belongs to the main thread, which also gets its events. `Clock` and `SetRingBuffer` serve any thread.
class TWASAudioRecorder {
public:
    explicit TWASAudioRecorder(TCaptureDeviceType deviceType) : FDeviceType(deviceType) {}
    /// Stops without raising `OnStop`.
    ~TWASAudioRecorder() = default;

    /// The microphones; none without a sound server.
    static std::vector<TSoundDevice> GetDeviceInfos();
    /// Their friendly names.
    static QStringList GetDevices();
    /// Whether there is an output whose sound can be captured; none without a sound server.
    static bool HasOutput();

    /// The microphone to open, whatever its letter case. When there is none of that name, the first one is taken.
    const QString& DeviceName() const { return FDeviceName; }
    /// A running capture moves to the new device.
    void SetDeviceName(const QString& value);

    /// Finds the device and takes its format. False while running, and when there is no device.
    bool Open();
    /// Stops first.
    void Close();
    bool IsOpen() const { return FDevice.has_value(); }

    /// Whether the capture runs now. It must be open.
    bool Start();
    /// All that was captured is in the ring buffer afterwards. The device stays open.
    void Stop();
    bool Running() const { return FThread.joinable(); }
    /// Whether the capture ended by itself, as when the device or the sound server goes away, rather than by `Stop`.
    /// It stays so until the next `Start`.
    bool IsLost() const { return FIsLost; }

    /// Stereo at 44.1 kHz until `Open`, then the device's rate and channels.
    const TSoundFormat& Format() const { return FFormat; }
    int SampleRate() const { return FFormat.SampleRate; }
    int Channels() const { return FFormat.Channels; }
    /// Milliseconds of sound captured since `Start`.
    double Clock() const { return FClock; }

    /// The device's master volume, from 0 to 1. It is 0 while no device is open.
    float Volume() const;
    void SetVolume(float value);

    /// Where the samples go; null discards them. The buffer it replaces is not touched after the call.
    void SetRingBuffer(TRingBuffer* ringBuffer);

    TEvent<> OnStart;
    /// Also raised when the device or the sound server goes away.
    TEvent<> OnStop;
    /// Raised from the event loop after `OnStop`, when the capture ended by itself. Nothing tries to take up a server
    /// that comes back. A `Stop` that comes first stops as asked, and raises none.
    TEvent<> OnLost;
    /// The peak since the last report, from 0 to 1.
    TEvent<float> OnLevel;

private:
    static constexpr int kNoPeak = -1;

    void Receive(std::span<const std::int16_t> samples, std::chrono::steady_clock::time_point captured);
    void ReportLevel();

    const TCaptureDeviceType FDeviceType;
    QString FDeviceName;
    std::unique_ptr<TSoundDevices> FDevices;
    std::optional<TSoundDevice> FDevice;
    TSoundFormat FFormat{44'100, 2, TSampleFormat::Int16};
    std::atomic<double> FClock = 0;
    std::atomic<bool> FIsLost = false;

    std::mutex FMutex;
    TRingBuffer* FRingBuffer = nullptr;
    /// The peak that waits for the main thread. One report is on its way while there is one.
    int FPeak = kNoPeak;

    TMainThreadInbox FInbox;
    std::jthread FThread;
};

TWASAudioRecorder& WASMicrophoneRecorder();
TWASAudioRecorder& WASLoopbackRecorder();
