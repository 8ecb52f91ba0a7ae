#include "media/output/USDLAudio.h"

#include <SDL.h>

#include "media/USamples.h"
#include "platform/base/UProcessWide.h"

namespace {

constexpr int kBlockSamples = 1024;

bool InitAudio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

TSDLAudio::TSDLAudio(TKind kind) : FIsCapture(kind == TKind::Capture), FAvailable(InitAudio()) {}

TSDLAudio::~TSDLAudio() {
    Stop();
    if (FAvailable) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QStringList TSDLAudio::GetDevices() const {
    QStringList names;
    const int count = FAvailable ? SDL_GetNumAudioDevices(FIsCapture) : 0;
    for (int i = 0; i < count; ++i) names << QString::fromUtf8(SDL_GetAudioDeviceName(i, FIsCapture));
    return names;
}

int TSDLAudio::FindDevice(const QString& name) const {
    if (name.isEmpty()) return -1;
    const QStringList names = GetDevices();
    const auto found =
        std::ranges::find_if(names, [&](const QString& each) { return each.compare(name, Qt::CaseInsensitive) == 0; });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool TSDLAudio::Open(const QString& device) {
    if (!FAvailable || FRunning) return false;
    CloseDevice();

    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(Channels);
    wanted.samples = kBlockSamples;
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* stream, int size) {
        static_cast<TSDLAudio*>(self)->Callback({reinterpret_cast<float*>(stream), size / sizeof(float)});
    };
    const int index = FindDevice(device);
    const char* name = index < 0 ? nullptr : SDL_GetAudioDeviceName(index, FIsCapture);
    FDeviceID = SDL_OpenAudioDevice(name, FIsCapture, &wanted, nullptr, 0);
    return FDeviceID != 0;
}

void TSDLAudio::Start() {
    if (FDeviceID == 0 || FRunning) return;
    FDataSize = 0;
    SDL_PauseAudioDevice(FDeviceID, 0);
    FRunning = true;
    OnStart();
}

void TSDLAudio::Stop() {
    CloseDevice();
    FInbox.Clear();
    if (std::exchange(FRunning, false)) OnStop();
}

void TSDLAudio::CloseDevice() {
    if (FDeviceID != 0) SDL_CloseAudioDevice(std::exchange(FDeviceID, 0));
}

void TSDLAudio::SetOnCallback(TCallback callback) {
    const std::scoped_lock lock(FDeviceLock);
    FCallback = std::move(callback);
}

void TSDLAudio::SetOnLevel(TEvent<float> level) {
    const std::scoped_lock lock(FDeviceLock);
    FLevel = std::move(level);
}

float TSDLAudio::Clock() const {
    return DurationOf(FDataSize);
}

float TSDLAudio::DurationOf(std::int64_t bytes) const {
    return static_cast<float>(static_cast<double>(bytes) * 1000 / BytesPerSec());
}

void TSDLAudio::Callback(std::span<float> stream) {
    const auto size = static_cast<std::int64_t>(stream.size_bytes());
    if (!FIsCapture) std::ranges::fill(stream, 0.0f);

    const std::scoped_lock lock(FDeviceLock);
    if (FCallback) FCallback(stream, Clock(), DurationOf(size));
    FDataSize += size;
    if (FLevel) FInbox.Post([this, peak = PeakOf(stream)] { FLevel(peak); });
}

void TSDLAudioPlayer::Callback(std::span<float> stream) {
    TSDLAudio::Callback(stream);
    if (Mute) std::ranges::fill(stream, 0.0f);
}

TSDLAudioPlayer& SDLAudioPlayer() {
    return ProcessWide<TSDLAudioPlayer>(TTeardown::Devices);
}
