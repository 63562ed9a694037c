#pragma once

#include "kit/score/score.hpp"

namespace art {

/// Pindrel's tune in the minor, nearly alone.
[[nodiscard]] Score craterScore();

}  // namespace art
