#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

/// A span of game time.
using Ms = std::chrono::duration<double, std::milli>;

inline constexpr int framesPerSecond = 30;
inline constexpr Ms frameTime{1000.0 / framesPerSecond};

/// Whether `elapsed` has reached `span`, forgiving the rounding in a sum of frame times.
constexpr bool hasReached(Ms elapsed, Ms span) {
    return elapsed + Ms{1e-6} >= span;
}

}  // namespace engine
