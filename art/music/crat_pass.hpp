#pragma once

#include "kit/score/score.hpp"

namespace art {

/// A bouncer's slouch for bassoon. In the middle a trumpet tries Pindrel's tune on him, and is told no.
[[nodiscard]] Score cratPassScore();

}  // namespace art
