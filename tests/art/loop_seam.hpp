#pragma once

#include "kit/audio/clip.hpp"

namespace art {

/// dB. A burst at the join louder than this is heard on every time round.
constexpr double audibleBurst = 12;

/// How far, in dB, the loudest millisecond of hiss at a loop's join stands above the hiss around it: the join is
/// heard as a click when this is high. Measured above 2 kHz, where a click stands out from music, on the channel
/// where it is worst.
[[nodiscard]] double burstAtJoin(const Clip& loop);

}  // namespace art
