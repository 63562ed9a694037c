#pragma once

#include "kit/audio/clip.hpp"

namespace art {

/// How alike two sounds are as a listener follows them through: their loudness in 40 bands from 60 Hz to 16 kHz, in
/// decibels, taken at 48 steps over each sound's own length, and correlated. Sounds a player cannot tell apart come
/// near 1; a gesture and its reverse should not.
[[nodiscard]] double spectralLikeness(const Clip& one, const Clip& other);

}  // namespace art
