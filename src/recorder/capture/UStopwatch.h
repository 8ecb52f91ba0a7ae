// The clock that a recording is measured and paced by.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace recorder {

/// Runs from its creation.
class TStopwatch {
public:
    using TClock = std::chrono::steady_clock;

    void Restart() { FStart = TClock::now(); }
    void RestartAt(TClock::time_point zero) { FStart = zero; }
    /// The moment it reads 0.
    TClock::time_point Zero() const { return FStart; }
    std::int64_t ElapsedMs() const { return (TClock::now() - FStart) / std::chrono::milliseconds(1); }

    /// Sleeps until it reads `ms`. False, and at once, when the thread is asked to stop.
    bool SleepUntil(std::int64_t ms, const std::stop_token& stop) const {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_until(lock, stop, FStart + std::chrono::milliseconds(ms),
                                                 [] { return false; });
        return !stop.stop_requested();
    }

private:
    TClock::time_point FStart = TClock::now();
};

}  // namespace recorder
