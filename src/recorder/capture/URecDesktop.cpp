#include "recorder/capture/URecDesktop.h"

#include "platform/base/UProcessWide.h"
#include "recorder/capture/UDrop.h"

namespace recorder {

void TRecDesktop::Initialize() {
    FGrabber.emplace(Rect, FMethod);
}

void TRecDesktop::CaptureBegin() {
    if (!FGrabber) Initialize();
}

void TRecDesktop::Capture() {
    if (Drop) Drop->Put({FGrabber->Grab(), Clock()});
}

void TRecDesktop::CaptureEnd() {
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
