#include "recorder/encoding/UVWorkerManager.h"

#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UProcessWide.h"
#include "recorder/capture/URecCursors.h"
#include "recorder/capture/URecDesktop.h"
#include "recorder/capture/URecWebcam.h"
#include "recorder/encoding/UDiskReserve.h"
#include "recorder/encoding/UVWorker.h"
#include "recorder/settings/UVConfig.h"

namespace recorder {
namespace {

// Video stores its colour for squares of 2 x 2 pixels.
constexpr int kSizeDivFactor = 2;
// The track of a pointer that never rests for an hour and a half, at 30 samples a second.
constexpr int kCursorsReserveBytes = 8 * 1024 * 1024;
// Sounds lost together, as when the sound server ends, are noticed by their threads some milliseconds apart, later on
// a busy computer: what is lost within this while is told in one box.
constexpr int kLossesTogetherMs = 300;

QString CannotRecordText(const char* description) {
    return QString("Could not record the %1.").arg(description);
}

EError CannotRecord(const char* description) {
    return EError(CannotRecordText(description));
}

}  // namespace

TVWorkerManager& VWorkerManager() {
    // It goes before the devices that it stops.
    return ProcessWide<TVWorkerManager>(TTeardown::Editing);
}

TVWorkerManager::TVWorkerManager()
    : FMicrophone{WASMicrophoneRecorder(), "microphone"}, FComputerSound{WASLoopbackRecorder(), "computer audio"} {
    FLossTimer.setSingleShot(true);
    FLossTimer.setInterval(kLossesTogetherMs);
    QObject::connect(&FLossTimer, &QTimer::timeout, &FLossTimer, [this] { TellLosses(); });
}

TVWorkerManager::~TVWorkerManager() {
    Stop();
    Abandon();
}

void TVWorkerManager::SetRect(const QRect& value) {
    FRect = {value.x(), value.y(), value.width() - value.width() % kSizeDivFactor,
             value.height() - value.height() % kSizeDivFactor};
}

bool TVWorkerManager::PrepareSession(bool resumes) {
    if (FRunning) return false;
    FResumes = resumes;
    // A new recording has lost nothing yet.
    if (!resumes) FMicrophone.IsLost = FComputerSound.IsLost = false;
    Abandon();
    if (Attempt(FLastError, [this] { Prepare(); })) return true;
    Abandon();
    return false;
}

void TVWorkerManager::Prepare() {
    const TVConfig& config = VConfig();
    FSessions.Add();
    RecWebcam().Stop();

    // Each sound goes into one file: a video if there is one for it, else a file of its own. A sound without a device
    // shows as switched off.
    TSound* microphone = PrepareSound(FMicrophone, config.RecordMicrophone && config.HasMicrophone());
    TSound* computerSound = PrepareSound(FComputerSound, config.RecordComputerSound && config.HasComputerSound());
    if (config.RecordDesktop) {
        const bool takesMicrophone = !computerSound && !config.RecordWebcam;
        PrepareDesktop(std::exchange(takesMicrophone ? microphone : computerSound, nullptr));
    }
    if (config.RecordWebcam && RecWebcam().Active()) PrepareWebcam(std::exchange(microphone, nullptr));
    if (microphone) AddWorker("microphone", config.RecordMicrophoneFormat, microphone);
    if (computerSound) AddWorker("computersound", config.RecordComputerSoundFormat, computerSound);

    if (FList.empty()) throw EError("There is nothing to record: none of the chosen sources is available.");
    for (const auto& worker : FList) worker->Initialize();
}

TVWorkerManager::TSound* TVWorkerManager::PrepareSound(TSound& sound, bool isWanted) {
    if (!isWanted) return nullptr;
    sound.Capture.Stop();
    sound.RingBuffer.Reset();
    sound.IsSilent = false;
    // The device may have been unplugged or exchanged since it was opened, or the sound server may have gone. A sound
    // that shows as switched on is never left out unseen.
    if (!sound.Capture.Open()) MissSound(sound);
    return FSounds.emplace_back(&sound);
}

void TVWorkerManager::MissSound(TSound& sound) {
    if (!FResumes) throw CannotRecord(sound.Description);
    // The recording goes on as it does when the sound is lost while it runs, and its files keep in step.
    sound.IsSilent = true;
    Lose(sound);
}

void TVWorkerManager::Lose(TSound& sound) {
    if (std::exchange(sound.IsLost, true)) return;
    sound.IsUntold = true;
    if (!FLossTimer.isActive()) FLossTimer.start();
}

void TVWorkerManager::TellLosses() {
    // An open box runs the event loop: a loss that comes meanwhile is told once it is closed, not in a box above it.
    if (std::exchange(FIsTellingLosses, true)) return;
    for (;;) {
        QStringList texts;
        for (TSound* sound : {&FMicrophone, &FComputerSound}) {
            if (std::exchange(sound->IsUntold, false)) texts += CannotRecordText(sound->Description);
        }
        if (texts.isEmpty()) break;
        OnSoundLost(texts.join('\n'));
    }
    FIsTellingLosses = false;
}

void TVWorkerManager::PrepareDesktop(TSound* sound) {
    TRecDesktop& desktop = RecDesktop();
    desktop.SetFrameRate(VConfig().RecordDesktopFrameRate);
    desktop.Rect = FRect;
    desktop.Frame = FFrame;
    desktop.Initialize();
    desktop.Drop = &FDesktopDrop;
    AddSource(desktop);

    TVWorker& worker = AddWorker("desktop", VConfig().RecordDesktopFormat, sound);
    worker.ConnectVideo(FDesktopDrop, FRect.size(), desktop.FrameRate());
    if (VConfig().RecordDesktopCursors) PrepareCursors();
}

void TVWorkerManager::PrepareCursors() {
    TRecCursors& cursors = RecCursors();
    cursors.SetFrameRate(VConfig().RecordDesktopFrameRate);
    cursors.Rect = FRect;
    cursors.Frame = FFrame;
    cursors.Filename = FSessions.Items().Last()->GetFilename("desktop", "cursors");
    AddSource(cursors);
    FCursorsReserve = std::make_unique<TDiskReserve>(FSessions.Dir(), kCursorsReserveBytes);
}

void TVWorkerManager::PrepareWebcam(TSound* sound) {
    TRecWebcam& webcam = RecWebcam();
    webcam.SetFrameRate(VConfig().RecordWebcamFrameRate);
    webcam.Drop = &FWebcamDrop;
    AddSource(webcam);

    const QSize size(webcam.Grabber().Width(), webcam.Grabber().Height());
    AddWorker("webcam", VConfig().RecordWebcamFormat, sound).ConnectVideo(FWebcamDrop, size, webcam.FrameRate());
}

void TVWorkerManager::AddSource(TRec& source) {
    source.OnFailure = [this](const QString& message) { PostFailure(message); };
    FSources.push_back(&source);
}

TVWorker& TVWorkerManager::AddWorker(const QString& name, const QString& format, TSound* sound) {
    const QString filename = FSessions.Items().Last()->GetFilename(name, format);
    TVWorker& worker = *FList.emplace_back(std::make_unique<TVWorker>(filename));
    worker.OnFailure = [this](const QString& message) { PostFailure(message); };
    if (sound) {
        worker.ConnectSound(sound->RingBuffer, sound->Capture.Format(),
                            [sound] { return sound->IsSilent || sound->Capture.IsLost(); });
    }
    return worker;
}

bool TVWorkerManager::Start() {
    if (FRunning || FList.empty()) return FRunning;
    if (!Attempt(FLastError, [this] { StartSounds(); })) {
        Abandon();
        return false;
    }
    // Nothing below waits, so sound, pictures and pointer all count from one moment.
    for (TSound* sound : FSounds) {
        if (sound->IsSilent) continue;
        sound->Capture.SetRingBuffer(&sound->RingBuffer);
        sound->Capture.OnLost = [this, sound] { Lose(*sound); };
    }
    const TStopwatch::TClock::time_point zero = TStopwatch::TClock::now();
    for (const auto& worker : FList) worker->Start(zero);
    for (TRec* source : FSources) source->Start(zero);
    FStopwatch.RestartAt(zero);
    FRunning = true;
    return true;
}

void TVWorkerManager::StartSounds() {
    for (TSound* sound : FSounds) {
        if (sound->IsSilent) continue;
        if (sound->Capture.Start()) {
            // It is back, so that a loss from here on is news.
            sound->IsLost = false;
        } else {
            MissSound(*sound);
        }
    }
}

bool TVWorkerManager::Stop() {
    if (!std::exchange(FRunning, false)) return true;
    TVSession& session = *FSessions.Items().Last();
    session.Duration = FStopwatch.ElapsedMs();
    for (TRec* source : FSources) source->Stop();
    // The sound of the last moments is still on its way: the captures run until the workers have it.
    for (const auto& worker : FList) worker->Terminate();
    for (const auto& worker : FList) worker->WaitFor();
    // A loss that came just before the stop may still be on its way to this thread, which the stop would drop.
    for (TSound* sound : FSounds) {
        if (sound->Capture.IsLost()) Lose(*sound);
    }
    StopCapturing();

    if (FCursorsReserve) SaveCursors(session);
    for (const auto& worker : FList) session.Files += worker->Filename();
    Release();
    FLastError = std::exchange(FFailure, {});
    return FLastError.isEmpty();
}

void TVWorkerManager::StopCapturing() {
    for (TSound* sound : FSounds) {
        sound->Capture.Stop();
        sound->Capture.SetRingBuffer(nullptr);
    }
    for (TRec* source : FSources) source->Stop();
}

void TVWorkerManager::SaveCursors(TVSession& session) {
    FCursorsReserve.reset();
    TRecCursors& cursors = RecCursors();
    try {
        if (cursors.Save()) session.Files += cursors.Filename;
    } catch (const EError& error) {
        PostFailure(MessageOf(error));
    }
    cursors.Reset();
}

void TVWorkerManager::Abandon() {
    StopCapturing();
    for (const auto& worker : FList) QFile::remove(worker->Filename());
    Release();
}

void TVWorkerManager::Release() {
    for (TRec* source : std::exchange(FSources, {})) {
        source->OnFailure = nullptr;
        source->Drop = nullptr;
    }
    for (TSound* sound : std::exchange(FSounds, {})) sound->Capture.OnLost = nullptr;
    FList.clear();
    FCursorsReserve.reset();
    FInbox.Clear();
}

void TVWorkerManager::PostFailure(const QString& message) {
    const std::scoped_lock lock(FFailureMutex);
    if (!FFailure.isEmpty()) return;
    FFailure = message;
    FInbox.Post([this, message] {
        Stop();
        OnFailure(message);
    });
}

}  // namespace recorder
