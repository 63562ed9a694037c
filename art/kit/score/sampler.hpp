#pragma once

#include <vector>

#include "kit/audio/clip.hpp"
#include "kit/score/performance.hpp"

namespace art {

/// The gestures played on a sampled instrument: in stereo, dry, and with the last note left to ring.
[[nodiscard]] Clip playSampled(const Instrument& instrument, const std::vector<Gesture>& gestures);

}  // namespace art
