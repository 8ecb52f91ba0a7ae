#include "platform/base/UProcessWide.h"

#include <map>

namespace {

using TDestroyers = std::multimap<TTeardown, std::function<void()>>;

TDestroyers& Destroyers() {
    static TDestroyers destroyers;
    return destroyers;
}

std::function<void()> TakeNextDestroyer() {
    const std::scoped_lock lock(process_wide::Mutex());
    TDestroyers& destroyers = Destroyers();
    return destroyers.empty() ? nullptr : std::move(destroyers.extract(destroyers.begin()).mapped());
}

}  // namespace

std::recursive_mutex& process_wide::Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void process_wide::Register(TTeardown stage, std::function<void()> destroy) {
    TDestroyers& destroyers = Destroyers();
    destroyers.emplace_hint(destroyers.lower_bound(stage), stage, std::move(destroy));
}

// Destructors run outside the lock, as they join threads that may be reaching for another object.
void ReleaseProcessWideObjects() {
    while (const auto destroy = TakeNextDestroyer()) destroy();
}
