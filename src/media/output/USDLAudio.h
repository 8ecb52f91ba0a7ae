// A sound device that asks for blocks of interleaved float samples, and the one that the editor plays through.
#pragma once

#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>

#include "platform/base/UEvent.h"
#include "platform/base/UMainThread.h"

/// Used on the main thread; only the callback runs on the device's own.
class TSDLAudio {
public:
    enum class TKind { Output, Capture };
    /// `stream` comes zeroed, or as captured. `clock` is the time of its first sample since `Start`; both times are ms.
    using TCallback = std::function<void(std::span<float> stream, float clock, float chunkDuration)>;

    explicit TSDLAudio(TKind kind);
    virtual ~TSDLAudio();

    /// False on a machine without sound.
    bool Available() const { return FAvailable; }
    QStringList GetDevices() const;
    /// The place in `GetDevices`, whatever the letter case; -1 for an unknown name.
    int FindDevice(const QString& name) const;

    /// An empty or unknown name opens the default device. False while running.
    bool Open(const QString& device = {});
    /// Does nothing unless opened.
    void Start();
    /// Closes the device, started or not.
    void Stop();
    bool Running() const { return FRunning; }

    /// Once this returns, the earlier handler is not running and never will again. Not for the handler itself to call.
    void SetOnCallback(TCallback callback);
    /// `level` is told the peak of each block, on the main thread.
    void SetOnLevel(TEvent<float> level);

    /// The ms of sound that have passed since `Start`.
    float Clock() const;
    int BytesPerSec() const { return SampleRate * Channels * static_cast<int>(sizeof(float)); }

    // The format, to be set before `Open`.
    int SampleRate = 48000;
    int Channels = 2;

    TEvent<> OnStart;
    TEvent<> OnStop;

protected:
    /// Runs on the device's thread, so a class that overrides it calls `Stop` in its destructor.
    virtual void Callback(std::span<float> stream);

private:
    void CloseDevice();
    float DurationOf(std::int64_t bytes) const;

    const bool FIsCapture;
    const bool FAvailable;
    bool FRunning = false;
    std::uint32_t FDeviceID = 0;
    std::atomic<std::int64_t> FDataSize = 0;

    // Held while the device's thread handles a block.
    std::mutex FDeviceLock;
    TCallback FCallback;
    TEvent<float> FLevel;
    TMainThreadInbox FInbox;
};

class TSDLAudioPlayer final : public TSDLAudio {
public:
    TSDLAudioPlayer() : TSDLAudio(TKind::Output) {}
    ~TSDLAudioPlayer() override { Stop(); }

    /// Nothing is heard, but the callback runs and the clock advances all the same.
    std::atomic<bool> Mute = false;

private:
    void Callback(std::span<float> stream) override;
};

TSDLAudioPlayer& SDLAudioPlayer();
