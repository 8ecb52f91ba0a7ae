#include "platform/base/UParallel.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/UProcessWide.h"

namespace {

// Pixel loops run out of memory bandwidth before they could use more.
constexpr unsigned kMaxThreads = 16;
// Several ranges for each thread, so that one busy core does not hold up the loop.
constexpr int kRangesPerThread = 4;

struct TLoop {
    const std::function<void(int, int)>& Body;
    int Count = 0;
    int RangeLength = 0;
    int Next = 0;
    int Running = 0;
    std::exception_ptr Error;
};

class TWorkerPool {
public:
    TWorkerPool() {
        const unsigned threads = std::min(std::thread::hardware_concurrency(), kMaxThreads);
        for (unsigned i = 1; i < threads; ++i)
            FWorkers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    int ThreadCount() const { return static_cast<int>(FWorkers.size()) + 1; }

    void Run(TLoop& loop) {
        std::unique_lock lock(FMutex);
        FLoops.push_back(&loop);
        FLoopAdded.notify_all();
        while (loop.Next < loop.Count) RunNextRange(loop, lock);
        FLoopDone.wait(lock, [&] { return loop.Running == 0; });
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(FMutex);
        while (FLoopAdded.wait(lock, stop, [this] { return !FLoops.empty(); })) RunNextRange(*FLoops.front(), lock);
    }

    void RunNextRange(TLoop& loop, std::unique_lock<std::mutex>& lock) {
        const int begin = loop.Next;
        const int end = loop.Next += std::min(loop.RangeLength, loop.Count - begin);
        if (end == loop.Count) std::erase(FLoops, &loop);
        ++loop.Running;
        lock.unlock();
        std::exception_ptr error;
        try {
            loop.Body(begin, end);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (!loop.Error) std::swap(loop.Error, error);
        if (--loop.Running == 0 && loop.Next == loop.Count) FLoopDone.notify_all();
    }

    std::mutex FMutex;
    std::condition_variable_any FLoopAdded;
    std::condition_variable FLoopDone;
    /// Those with ranges left to hand out.
    std::deque<TLoop*> FLoops;
    std::vector<std::jthread> FWorkers;
};

}  // namespace

void ParallelFor(int count, int grain, const std::function<void(int, int)>& body) {
    if (count <= 0) return;
    if (count <= grain) return body(0, count);

    TWorkerPool& pool = ProcessWide<TWorkerPool>(TTeardown::Devices);
    const int evenShare = count / (pool.ThreadCount() * kRangesPerThread) + 1;
    TLoop loop{.Body = body, .Count = count, .RangeLength = std::max(grain, evenShare)};
    pool.Run(loop);
    if (loop.Error) std::rethrow_exception(loop.Error);
}
