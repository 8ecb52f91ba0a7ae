#include "editor/shell/window/UPostponedWork.h"

namespace {

constexpr int kRetryMs = 100;

}  // namespace

TPostponedWork::TPostponedWork(std::function<bool()> mustWait) : FMustWait(std::move(mustWait)) {
    FRetry.setInterval(kRetryMs);
    QObject::connect(&FRetry, &QTimer::timeout, &FRetry, [this] { RunWhatMay(); });
}

void TPostponedWork::Add(std::function<void()> work) {
    FWork.push_back(std::move(work));
    FRetry.start();
    RunWhatMay();
}

void TPostponedWork::RunWhatMay() {
    while (!FWork.empty() && !FMustWait()) {
        const std::function<void()> work = std::move(FWork.front());
        FWork.pop_front();
        work();
    }
    if (FWork.empty()) FRetry.stop();
}
