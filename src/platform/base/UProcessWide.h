// Objects of which a program has one: made on first use, destroyed in a fixed order before the application object.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

/// When an object is destroyed, first to last. Within a stage the youngest object goes first.
enum class TTeardown { Views, Editing, Movie, Media, Devices, Settings };

/// Destroys every process-wide object. The next use of one makes it afresh.
void ReleaseProcessWideObjects();

namespace process_wide {
std::recursive_mutex& Mutex();
void Register(TTeardown stage, std::function<void()> destroy);
}  // namespace process_wide

/// The one `T`, for an accessor to return: `TVMovie& VMovie() { return ProcessWide<TVMovie>(TTeardown::Movie); }`
template <class T>
T& ProcessWide(TTeardown stage) {
    static std::atomic<T*> instance;
    if (T* existing = instance.load(std::memory_order_acquire)) return *existing;

    const std::scoped_lock lock(process_wide::Mutex());
    if (!instance) {
        instance = new T;
        // The object stays reachable while it dies: its members may still announce things to it.
        process_wide::Register(stage, [] {
            delete instance.load();
            instance = nullptr;
        });
    }
    return *instance;
}
