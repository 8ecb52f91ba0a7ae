#include "media/capture/UWASAudioRecorder.h"

#include <algorithm>

#include "media/capture/URingBuffer.h"
#include "platform/base/UProcessWide.h"
#include "platform/sound/USoundCapture.h"

namespace {

constexpr float kFullScale = 32768;

std::optional<TSoundDevice> ChooseMicrophone(const std::vector<TSoundDevice>& microphones, const QString& name) {
    if (microphones.empty()) return std::nullopt;
    const auto named = std::ranges::find_if(microphones, [&](const TSoundDevice& microphone) {
        return microphone.FriendlyName.compare(name, Qt::CaseInsensitive) == 0;
    });
    return named != microphones.end() ? *named : microphones.front();
}

int PeakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

template <TCaptureDeviceType kDeviceType>
struct TSharedRecorder {
    TWASAudioRecorder Recorder{kDeviceType};
};

}  // namespace

std::vector<TSoundDevice> TWASAudioRecorder::GetDeviceInfos() {
    return TSoundDevices().Microphones();
}

QStringList TWASAudioRecorder::GetDevices() {
    QStringList names;
    for (const TSoundDevice& device : GetDeviceInfos()) names += device.FriendlyName;
    return names;
}

bool TWASAudioRecorder::HasOutput() {
    return TSoundDevices().DefaultOutput().has_value();
}

void TWASAudioRecorder::SetDeviceName(const QString& value) {
    if (value == FDeviceName) return;
    FDeviceName = value;
    if (!Running()) return;
    Close();
    if (Open()) Start();
}

bool TWASAudioRecorder::Open() {
    if (Running()) return false;
    FDevices = std::make_unique<TSoundDevices>();
    FDevice = FDeviceType == TCaptureDeviceType::Loopback ? FDevices->DefaultOutput()
                                                          : ChooseMicrophone(FDevices->Microphones(), FDeviceName);
    if (FDevice) {
        FFormat = FDevice->Format;
    } else {
        Close();
    }
    return IsOpen();
}

void TWASAudioRecorder::Close() {
    Stop();
    FDevice.reset();
    FDevices.reset();
}

bool TWASAudioRecorder::Start() {
    if (Running() || !IsOpen()) return Running();
    auto capture = std::make_unique<TSoundCapture>(*FDevice);
    if (!capture->IsRecording()) return false;

    FClock = 0;
    FPeak = kNoPeak;
    FIsLost = false;
    FThread = std::jthread([this, capture = std::move(capture)](const std::stop_token& stop) {
        capture->Listen(stop, [this](std::span<const std::int16_t> samples, TSoundCapture::TTime captured) {
            Receive(samples, captured);
        });
        // A capture that ends unasked has lost its stream. One that was asked is finished by `Stop`, which waits for
        // this thread.
        if (stop.stop_requested()) return;
        FIsLost = true;
        FInbox.Post([this] {
            Stop();
            OnLost();
        });
    });
    OnStart();
    return true;
}

void TWASAudioRecorder::Stop() {
    if (!Running()) return;
    FThread = {};
    FInbox.Clear();
    OnStop();
}

float TWASAudioRecorder::Volume() const {
    return IsOpen() ? FDevices->Volume(*FDevice) : 0;
}

void TWASAudioRecorder::SetVolume(float value) {
    if (IsOpen()) FDevices->SetVolume(*FDevice, value);
}

void TWASAudioRecorder::SetRingBuffer(TRingBuffer* ringBuffer) {
    const std::scoped_lock lock(FMutex);
    FRingBuffer = ringBuffer;
}

void TWASAudioRecorder::Receive(std::span<const std::int16_t> samples, std::chrono::steady_clock::time_point captured) {
    const int bytes = static_cast<int>(samples.size_bytes());
    const std::scoped_lock lock(FMutex);
    if (FRingBuffer) FRingBuffer->WriteAt(samples.data(), bytes, captured);
    FClock += 1000.0 * bytes / FFormat.BytesPerSec();
    if (FPeak == kNoPeak) FInbox.Post([this] { ReportLevel(); });
    FPeak = std::max(FPeak, PeakOf(samples));
}

void TWASAudioRecorder::ReportLevel() {
    std::unique_lock lock(FMutex);
    const int peak = std::exchange(FPeak, kNoPeak);
    lock.unlock();
    OnLevel(static_cast<float>(peak) / kFullScale);
}

TWASAudioRecorder& WASMicrophoneRecorder() {
    return ProcessWide<TSharedRecorder<TCaptureDeviceType::Microphone>>(TTeardown::Devices).Recorder;
}

TWASAudioRecorder& WASLoopbackRecorder() {
    return ProcessWide<TSharedRecorder<TCaptureDeviceType::Loopback>>(TTeardown::Devices).Recorder;
}
