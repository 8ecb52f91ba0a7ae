#include "recorder/capture/URecDesktop.h"

#include "platform/base/UProcessWide.h"
#include "recorder/capture/UDrop.h"

namespace recorder {

void TRecDesktop::Initialize() {
    FGrabber.emplace(Rect, FMethod);
}

void TRecDesktop::CaptureBegin() {
    TRecRect::CaptureBegin();
    if (!FGrabber) Initialize();
}

void TRecDesktop::Capture() {
    // A frame that moves during the grab may show in the picture; then it is taken again where the frame went.
    constexpr int kAttempts = 3;
    QRect area = Area();
    QImage picture;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        FGrabber->MoveTo(area.topLeft());
        picture = FGrabber->Grab();
        if (const QRect now = Area(); std::exchange(area, now) == now) break;
    }
    if (Drop) Drop->Put({std::move(picture), Clock()});
}

void TRecDesktop::CaptureEnd() {
    TRecRect::CaptureEnd();
    FGrabber.reset();
}

TRecDesktop& RecDesktop() {
    struct TChoice {
        TChoice() {
            if (TScreenGrabber::CanShareMemory()) {
                Source = std::make_unique<TRecDesktopDeskDupl>();
            } else {
                Source = std::make_unique<TRecDesktopBitBlt>();
            }
        }
        std::unique_ptr<TRecDesktop> Source;
    };
    return *ProcessWide<TChoice>(TTeardown::Devices).Source;
}

}  // namespace recorder
