// The source that passes a camera's pictures to the preview and, during a recording, to an encoder.
#pragma once

#include <mutex>

#include "platform/base/UMainThread.h"
#include "recorder/capture/UFFmpegGrabber.h"
#include "recorder/capture/URec.h"

namespace recorder {

/// Its own events are raised on the main thread. It may be started only while `Active`.
class TRecWebcam : public TRec {
public:
    /// Raises no event.
    ~TRecWebcam() override { Stop(); }

    const QString& Device() const { return FDevice; }
    /// Between `Open` and `Close`, the old camera is closed and the new one opened.
    void SetDevice(const QString& value);

    /// Both work in the background. Called meanwhile, they take effect when that work is done.
    void Open();
    void Close();
    /// Whether the camera is open, and not being closed.
    bool Active() const { return FState == TState::Open; }
    /// Whether it is being opened or closed.
    bool IsWorking() const { return FState == TState::Opening || FState == TState::Closing; }

    /// Gives the picture's size while `Active`, and the error after an `Open` that failed.
    const TFFmpegGrabberVideo& Grabber() const { return FGrabber; }

    /// Opening or closing begins.
    TEvent<> OnWorking;
    /// It has ended, whatever the result.
    TEvent<> OnCompleted;
    /// These follow `OnCompleted`. After `OnOpen` the source starts.
    TEvent<> OnOpen;
    TEvent<> OnClose;
    /// The newest picture, which the handler may keep. A busy main thread misses pictures and holds nothing up.
    TEvent<const QImage&> OnPreview;

private:
    enum class TState { Closed, Opening, Open, Closing };

    void Capture() override;
    void PostPreview(const QImage& picture);
    void ShowPreview();

    /// Takes the next step towards what was asked for last.
    void Advance();
    void BeginOpen();
    void EndOpen(bool isOpen);
    void BeginClose();
    void EndClose();

    QString FDevice;
    QString FOpenedDevice;
    bool FShouldBeOpen = false;
    TState FState = TState::Closed;
    TFFmpegGrabberVideo FGrabber;

    std::mutex FMutex;
    /// Waits for the main thread. One call is on its way while there is one.
    QImage FPreview;

    TMainThreadInbox FInbox;
    std::jthread FWork;
};

TRecWebcam& RecWebcam();

}  // namespace recorder
