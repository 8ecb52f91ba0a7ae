// A slot for the one handler of something that happens to an object.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

/// Firing does nothing while no handler is set. A handler may replace itself or destroy the event's owner.
template <class... TArgs>
class TEvent {
public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <std::invocable<TArgs...> THandler>
    requires(!std::same_as<THandler, TEvent>) TEvent(THandler handler) : FHandler(std::move(handler)) {}

    explicit operator bool() const { return static_cast<bool>(FHandler); }

    void operator()(TArgs... args) const {
        if (const auto handler = FHandler) handler(std::forward<TArgs>(args)...);
    }

private:
    std::function<void(TArgs...)> FHandler;
};
