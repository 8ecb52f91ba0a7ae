// An owning pointer for the handles of C libraries.
#pragma once

#include <memory>
#include <type_traits>

/// Calls `Release` with the handle, or with its address where the library wants to clear the caller's pointer.
template <class T, auto Release>
struct THandleDeleter {
    void operator()(T* handle) const {
        if constexpr (std::is_invocable_v<decltype(Release), T*>) {
            Release(handle);
        } else {
            Release(&handle);
        }
    }
};

template <class T, auto Release>
using THandle = std::unique_ptr<T, THandleDeleter<T, Release>>;
