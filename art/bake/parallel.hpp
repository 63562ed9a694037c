#pragma once

#include <cstddef>
#include <functional>

namespace art {

/// Calls `work` with 0 to count - 1, on all cores. The first exception stops the rest and is thrown on.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace art
