// A setting that one thread changes while another reads it.
#pragma once

#include <atomic>

/// Used like a `T`, and copied like one. It orders no other memory: each value stands by itself.
template <class T>
class TAtomicValue {
public:
    TAtomicValue(T value = {}) : FValue(value) {}
    TAtomicValue(const TAtomicValue& other) : FValue(other.Get()) {}
    TAtomicValue& operator=(const TAtomicValue& other) {
        FValue.store(other.Get(), std::memory_order_relaxed);
        return *this;
    }

    T Get() const { return FValue.load(std::memory_order_relaxed); }
    operator T() const { return Get(); }

private:
    std::atomic<T> FValue;
};
