// Handing work from any thread to the main thread, without waiting for it.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

/// A member of whatever the posted work touches: work that has not run when the inbox dies never runs.
/// It is made and destroyed on the main thread, and outlives the threads that post to it.
class TMainThreadInbox : private QObject {
public:
    /// Runs `work` from the event loop, in the order of posting. The work may destroy the inbox.
    void Post(std::function<void()> work);

    /// Drops the work that has not run yet.
    void Clear();

private:
    void customEvent(QEvent* event) override;

    // The work waits under our own mutex rather than in Qt's queue, whose locks ThreadSanitizer cannot see.
    std::mutex FMutex;
    std::deque<std::function<void()>> FWork;
};
