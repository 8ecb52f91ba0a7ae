#include "platform/mp4/UEncodeThread.h"

TEncodeThread::TEncodeThread(std::size_t capacity, std::function<void(const AVFrame*)> encode)
    : FCapacity(capacity), FEncode(std::move(encode)), FThread([this](const std::stop_token& stop) { Run(stop); }) {}

void TEncodeThread::Push(TFrame frame) {
    WaitForFewerThan(FCapacity);
    const std::scoped_lock lock(FMutex);
    FFrames.push_back(std::move(frame));
    FChanged.notify_all();
}

void TEncodeThread::WaitForFewerThan(std::size_t count) {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [&] { return FFailure || FFrames.size() < count; });
    if (FFailure) std::rethrow_exception(FFailure);
}

void TEncodeThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(FMutex);
    while (!FFailure && FChanged.wait(lock, stop, [this] { return !FFrames.empty(); })) {
        const AVFrame* frame = FFrames.front().get();
        std::exception_ptr failure;
        lock.unlock();
        try {
            FEncode(frame);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        FFailure = std::move(failure);
        FFrames.pop_front();
        FChanged.notify_all();
    }
}
