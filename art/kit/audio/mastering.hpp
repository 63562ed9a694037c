#pragma once

#include "kit/audio/clip.hpp"

namespace art {

// Loudness is in LUFS, as heard from two speakers: a mono clip measures the same as that clip on both sides.

/// The loudness of the whole clip, its pauses left out.
[[nodiscard]] double loudness(const Clip& clip);
/// The loudness of its loudest 0.4 s, which is how a short effect is judged.
[[nodiscard]] double momentaryLoudness(const Clip& clip);

/// Scales the clip to that overall loudness.
void setLoudness(Clip& clip, double lufs);
/// Ducks smoothly around each peak above the ceiling (in dBFS). It takes the clip for a loop, so a join stays whole.
void limitPeaks(Clip& clip, double ceiling = -1.5);
/// Subtracts the mean, which also leaves a join whole.
void removeOffset(Clip& clip);

}  // namespace art
