#pragma once

#include "kit/score/score.hpp"

namespace art {

/// The glide down the crater: a harp throws Pindrel's tune into the air, and strings bring it down.
[[nodiscard]] Score craterJumpScore();

}  // namespace art
