// Runs one recording session at a time: which files it has, which sound goes into which, and all their threads.
#pragma once

#include <QRect>
#include <QTimer>
#include <memory>
#include <vector>

#include "media/capture/URingBuffer.h"
#include "platform/base/UEvent.h"
#include "platform/base/UMainThread.h"
#include "recorder/capture/UDrop.h"
#include "recorder/capture/URec.h"
#include "recorder/capture/UStopwatch.h"
#include "recorder/encoding/UVSession.h"

class TWASAudioRecorder;

namespace recorder {

class TVWorker;

/// Belongs to the main thread, and throws nothing. A call that gives False leaves no session running and the text to
/// show in `LastError`; what was recorded until then stays listed in `Sessions`.
///
/// It records what `VConfig()` asks for, but a camera only if it is open and a sound only if its device was found.
/// A sound that is asked for and cannot be opened fails `Initialize`. The previews are stopped by `Initialize` and
/// again by `Stop`, and stay so until their owner starts them.
class TVWorkerManager {
public:
    TVWorkerManager();
    /// Stops.
    ~TVWorkerManager();

    /// The capture area, in the screen's own pixels.
    const QRect& Rect() const { return FRect; }
    /// Rounds the size down to even numbers.
    void SetRect(const QRect& value);
    /// The window around the area, which the area follows when it moves during a session. None by default.
    void SetFrame(const TAreaFrame& frame) { FFrame = frame; }

    TVSessionCollection& Sessions() { return FSessions; }
    bool Running() const { return FRunning; }
    const QString& LastError() const { return FLastError; }

    /// Begins a recording: adds a session and opens its files. After a failure that session has none. While running, it
    /// only gives False.
    bool Initialize() { return PrepareSession(false); }
    /// Starts the session that `Initialize` prepared.
    bool Start();
    /// Ends the session and lists its files. False when one could not be written to its end. True while not running.
    bool Stop();
    bool Pause() { return Stop(); }
    /// A new session of the same recording. A sound that cannot be had, lost before the pause or since, does not keep
    /// it from recording: silence takes its place, and a loss that was not told yet is told by `OnSoundLost`.
    bool Resume() { return PrepareSession(true) && Start(); }

    /// The running session broke down, on a full disk for instance, and has been stopped as by `Pause`.
    /// Raised from the event loop, with the text to show.
    TEvent<const QString&> OnFailure;
    /// A sound of the running session was lost, as when the sound server ends. The session goes on, with silence in
    /// place of that sound to the stop, so that it keeps in step with the rest. Raised from the event loop, with the
    /// text to show: once for the sounds lost together, and never while it is being handled.
    TEvent<const QString&> OnSoundLost;

private:
    /// A sound on its way from a capture to a worker.
    struct TSound {
        TWASAudioRecorder& Capture;
        const char* const Description;
        TRingBufferThread RingBuffer{kCaptureBufferSize};
        /// Nothing captures it in this session, whose file has silence in its place. Set before the workers start.
        bool IsSilent = false;
        /// It was lost during this recording, and has not been captured since.
        bool IsLost = false;
        /// Its loss waits to be told.
        bool IsUntold = false;
    };

    bool PrepareSession(bool resumes);
    void Prepare();
    /// Null for a sound that is not recorded.
    TSound* PrepareSound(TSound& sound, bool isWanted);
    void PrepareDesktop(TSound* sound);
    void PrepareWebcam(TSound* sound);
    void PrepareCursors();
    void AddSource(TRec& source);
    TVWorker& AddWorker(const QString& name, const QString& format, TSound* sound);

    /// Throws at the start of a recording; after a pause the sound is lost.
    void MissSound(TSound& sound);
    void Lose(TSound& sound);
    void TellLosses();
    void StartSounds();
    void StopCapturing();
    void SaveCursors(TVSession& session);
    /// Gives up a session that has not started, and its files.
    void Abandon();
    void Release();
    /// Serves any thread. Ends the session from the event loop, unless it is stopped before.
    void PostFailure(const QString& message);

    QRect FRect{0, 0, 800, 600};
    TAreaFrame FFrame;
    TVSessionCollection FSessions;
    TStopwatch FStopwatch;
    bool FRunning = false;
    /// The session being prepared follows a pause.
    bool FResumes = false;
    QString FLastError;

    TDrop FDesktopDrop;
    TDrop FWebcamDrop;
    TSound FMicrophone;
    TSound FComputerSound;
    QTimer FLossTimer;
    bool FIsTellingLosses = false;

    std::mutex FFailureMutex;
    /// The first failure of the session's threads.
    QString FFailure;
    TMainThreadInbox FInbox;

    // What the current session is made of.
    std::vector<TSound*> FSounds;
    std::vector<TRec*> FSources;
    std::vector<std::unique_ptr<TVWorker>> FList;
    /// Exists while the pointer is recorded.
    std::unique_ptr<TDiskReserve> FCursorsReserve;
};

/// Touches the disk only when the first session is prepared.
TVWorkerManager& VWorkerManager();

}  // namespace recorder
