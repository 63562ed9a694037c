#pragma once

#include <memory>
#include <type_traits>

namespace platform {

template <auto destroy>
struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(destroy), T*>) {
            destroy(object);
        } else {
            destroy(&object);
        }
    }
};

/// Owns an object of a C library, whose `destroy` takes either the pointer or its address.
template <class T, auto destroy>
using Handle = std::unique_ptr<T, Destroyer<destroy>>;

}  // namespace platform
