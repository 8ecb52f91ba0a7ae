#include "recorder/capture/UDrop.h"

namespace recorder {

void TDrop::Put(TStampedPicture picture) {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return !FPicture; });
    FPicture = std::move(picture);
    FChanged.notify_all();
}

std::optional<TStampedPicture> TDrop::Take(std::chrono::milliseconds patience) {
    std::unique_lock lock(FMutex);
    if (FChanged.wait_for(lock, patience, [this] { return FPicture.has_value(); })) FChanged.notify_all();
    return std::exchange(FPicture, std::nullopt);
}

}  // namespace recorder
