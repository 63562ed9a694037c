#pragma once

#include <chrono>

#include "engine/core/time.hpp"

namespace bench {

using Clock = std::chrono::steady_clock;
using engine::Ms;

/// How long `work` takes by the clock on the wall.
template <class Work>
Ms timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

/// What all the threads of this process have used so far.
[[nodiscard]] Ms processorTime();

// Memory, in millions of bytes

[[nodiscard]] double residentMemory();
/// The most that has been resident.
[[nodiscard]] double peakMemory();
/// What has been allocated and not freed.
[[nodiscard]] double heapInUse();

}  // namespace bench
