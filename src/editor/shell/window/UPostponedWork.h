// Work that arrives from outside the program, and waits for a moment when it can be done.
#pragma once

#include <QTimer>
#include <deque>
#include <functional>

class TPostponedWork {
public:
    explicit TPostponedWork(std::function<bool()> mustWait);

    /// Runs `work` now or, in the order of adding, as soon as nothing is in the way.
    void Add(std::function<void()> work);
    bool IsEmpty() const { return FWork.empty(); }

private:
    void RunWhatMay();

    std::function<bool()> FMustWait;
    std::deque<std::function<void()>> FWork;
    QTimer FRetry;
};
