#include "foundation/bus/UUtilsBroadcast.h"

#include <map>
#include <memory>

namespace {

struct TBus {
    // Shared, so that a listener that ends its own subscription can still run to its end.
    std::map<std::uint64_t, std::shared_ptr<TVSubscription::TListener>> Listeners;
    std::uint64_t NextId = 0;
};

TBus& Bus() {
    static TBus bus;
    return bus;
}

}  // namespace

void Broadcast(const TVSender& sender, TVMessage message) {
    const auto& listeners = Bus().Listeners;
    const std::uint64_t firstLateId = Bus().NextId;
    // Any call can change the map, so each step finds its place anew.
    for (auto next = listeners.begin(); next != listeners.end() && next->first < firstLateId;) {
        const auto [id, listener] = *next;
        (*listener)(sender, message);
        next = listeners.upper_bound(id);
    }
}

TVSubscription::TVSubscription(TListener listener) : FId(Bus().NextId++) {
    Bus().Listeners.emplace(FId, std::make_shared<TListener>(std::move(listener)));
}

TVSubscription::~TVSubscription() {
    Bus().Listeners.erase(FId);
}
