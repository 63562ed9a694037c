#pragma once

#include "kit/audio/clip.hpp"
#include "kit/audio/reverb.hpp"
#include "kit/score/score.hpp"

namespace art {

constexpr double musicLoudness = -16;  ///< LUFS.

constexpr Reverb parlour{.seconds = 1.2, .wet = 0.24, .size = 1};
constexpr Reverb concertHall{.seconds = 2.1, .wet = 0.36, .size = 1.7};

/// One performance, finished in the two ways between which the player chooses. They are equally long and loud.
struct Recording {
    Clip original;  ///< The small band alone, on a worn mono record.
    Clip restored;  ///< Everyone, in stereo.
};

/// Exactly as long as the score, with the ring of its end carried over to its start.
[[nodiscard]] Recording recordLoop(const Score& score, const Reverb& room = parlour);
/// For playing once: the score, and then its last notes dying away.
[[nodiscard]] Recording recordCue(const Score& score, const Reverb& room = concertHall);

/// A loop as it is heard from the room below.
[[nodiscard]] Recording throughTheFloor(const Recording& loop);

}  // namespace art
