#include "platform/base/UMainThread.h"

#include <QCoreApplication>

void TMainThreadInbox::Post(std::function<void()> work) {
    const std::scoped_lock lock(FMutex);
    FWork.push_back(std::move(work));
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void TMainThreadInbox::Clear() {
    const std::scoped_lock lock(FMutex);
    FWork.clear();
}

void TMainThreadInbox::customEvent(QEvent*) {
    std::unique_lock lock(FMutex);
    if (FWork.empty()) return;
    const std::function<void()> work = std::move(FWork.front());
    FWork.pop_front();
    lock.unlock();
    work();
}
