// The thread that writes one file of a session from a picture mailbox, a ring buffer of sound, or both.
#pragma once

#include <QSize>
#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "media/capture/USoundFeeder.h"
#include "media/writers/UFFmpegWritter.h"
#include "recorder/capture/UDrop.h"
#include "recorder/capture/UStopwatch.h"

namespace recorder {

/// Used in the order of its operations. Its sources start right after it, so that all count from the same moment.
class TVWorker {
public:
    explicit TVWorker(QString filename) : FFilename(std::move(filename)) {}

    const QString& Filename() const { return FFilename; }

    void ConnectVideo(TDrop& drop, QSize size, int frameRate);
    /// `isLost` tells, on the worker's thread, that nothing more comes into the ring buffer.
    void ConnectSound(TRingBuffer& ringBuffer, const TSoundFormat& format, std::function<bool()> isLost);
    /// Creates the file with the connected streams. Throws `EError`.
    void Initialize();

    /// The file counts from `zero`, the moment the session's sources start.
    void Start(TStopwatch::TClock::time_point zero);
    /// Has the file end at this moment, once the sound up to it has come. The mailbox must have been given its end
    /// mark, and the sound must go on until `WaitFor` returns.
    void Terminate();
    void WaitFor() { FThread.join(); }

    /// The file cannot be written. Raised once, on the worker's thread, which goes on emptying its mailbox.
    TEvent<const QString&> OnFailure;

private:
    void Run(const std::stop_token& stop);
    /// False at the end mark.
    bool TakePicture();
    void WritePicture(const TStampedPicture& picture);
    /// Waits a while for the sound of the last moments, and ends the sound with it.
    void FinishSound();
    /// Writes the sound that waits and looks for a failure.
    void Tick();
    std::int64_t Clock() const { return std::min(FStopwatch.ElapsedMs(), FEndClock.load()); }
    void ReportFailure();

    const QString FFilename;
    TFFmpegWritter FWritter;
    TDrop* FDrop = nullptr;
    TRingBuffer* FRingBuffer = nullptr;
    std::function<bool()> FIsSoundLost;

    TStopwatch FStopwatch;
    std::atomic<std::int64_t> FEndClock = std::numeric_limits<std::int64_t>::max();
    std::optional<TSoundFeeder> FSoundFeeder;
    bool FHasFailed = false;
    std::jthread FThread;
};

}  // namespace recorder
