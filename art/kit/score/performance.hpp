#pragma once

#include <vector>

#include "kit/score/score.hpp"

namespace art {

/// Something that a player does, at a time in seconds.
struct Gesture {
    enum class Kind { Release, Breath, Press };

    double time;
    Kind kind;
    int key;
    int strength;  ///< From 0 to 127: how hard a key is pressed, or how full the breath is.
};

/// The part as a person would play it, in order of time: a little off the grid, leaning on strong beats and high notes,
/// and swelling through long ones. The same part always gives the same performance.
[[nodiscard]] std::vector<Gesture> perform(const Score& score, const Part& part);

}  // namespace art
