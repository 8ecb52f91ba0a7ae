// A pointer that does not own its object and turns null when the object dies.
#pragma once

#include <cstddef>
#include <memory>

/// The base of whatever a `TObserver` can point at. An object that nobody observes allocates nothing.
/// An object and its observers belong to one thread at a time.
class TObservable {
public:
    TObservable() = default;
    virtual ~TObservable() = default;
    TObservable(const TObservable&) = delete;
    TObservable& operator=(const TObservable&) = delete;

protected:
    /// Turns the observers null now, for an object that runs other code while it is destroyed.
    void DropObservers() { FLife.reset(); }

private:
    template <class T>
    friend class TObserver;

    std::weak_ptr<void> Life() const {
        if (!FLife) FLife = std::make_shared<char>();
        return FLife;
    }

    mutable std::shared_ptr<void> FLife;
};

/// Used like a `T*`. `T` needs to be complete only where an object is assigned.
template <class T>
class TObserver {
public:
    TObserver() = default;
    TObserver(std::nullptr_t) {}
    TObserver(T* object) : FObject(object) {
        if (object) FLife = static_cast<const TObservable*>(object)->Life();
    }

    T* Get() const { return FLife.expired() ? nullptr : FObject; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

    /// Null also for an object of another class.
    template <class TDerived>
    TDerived* As() const {
        return dynamic_cast<TDerived*>(Get());
    }

private:
    T* FObject = nullptr;
    std::weak_ptr<void> FLife;
};
