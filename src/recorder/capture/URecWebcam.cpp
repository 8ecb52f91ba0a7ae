#include "recorder/capture/URecWebcam.h"

#include "platform/base/UProcessWide.h"
#include "recorder/capture/UDrop.h"

namespace recorder {

TRecWebcam& RecWebcam() {
    return ProcessWide<TRecWebcam>(TTeardown::Devices);
}

void TRecWebcam::SetDevice(const QString& value) {
    if (value == FDevice) return;
    FDevice = value;
    Advance();
}

void TRecWebcam::Open() {
    FShouldBeOpen = true;
    Advance();
}

void TRecWebcam::Close() {
    FShouldBeOpen = false;
    Advance();
}

void TRecWebcam::Advance() {
    if (FState == TState::Closed && FShouldBeOpen) {
        BeginOpen();
    } else if (FState == TState::Open && (!FShouldBeOpen || FDevice != FOpenedDevice)) {
        BeginClose();
    }
}

void TRecWebcam::BeginOpen() {
    Stop();
    FState = TState::Opening;
    FOpenedDevice = FDevice;
    OnWorking();
    FWork = std::jthread([this, device = FOpenedDevice] {
        const bool isOpen = FGrabber.Open(device);
        FInbox.Post([this, isOpen] { EndOpen(isOpen); });
    });
}

void TRecWebcam::EndOpen(bool isOpen) {
    FWork.join();
    FState = isOpen ? TState::Open : TState::Closed;
    // A camera that failed is tried again only on request.
    const bool isStillWanted = FShouldBeOpen && FDevice == FOpenedDevice;
    OnCompleted();
    if (Active()) OnOpen();
    if (isStillWanted && Active()) Start();
    if (!isStillWanted) Advance();
}

void TRecWebcam::BeginClose() {
    Stop();
    FState = TState::Closing;
    OnWorking();
    FWork = std::jthread([this] {
        FGrabber.Close();
        FInbox.Post([this] { EndClose(); });
    });
}

void TRecWebcam::EndClose() {
    FWork.join();
    FState = TState::Closed;
    OnCompleted();
    OnClose();
    Advance();
}

void TRecWebcam::Capture() {
    if (!FGrabber.Grab()) return;
    if (Drop) Drop->Put({FGrabber.Buffer(), Clock()});
    PostPreview(FGrabber.Buffer());
}

void TRecWebcam::PostPreview(const QImage& picture) {
    const std::scoped_lock lock(FMutex);
    if (std::exchange(FPreview, picture).isNull()) FInbox.Post([this] { ShowPreview(); });
}

void TRecWebcam::ShowPreview() {
    std::unique_lock lock(FMutex);
    const QImage picture = std::exchange(FPreview, {});
    lock.unlock();
    if (Active()) OnPreview(picture);
}

}  // namespace recorder
