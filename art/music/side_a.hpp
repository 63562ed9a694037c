#pragma once

#include "kit/score/score.hpp"

namespace art {

/// The record's first side: Pindrel's tune as easy swing, for clarinet and piano.
[[nodiscard]] Score sideAScore();

}  // namespace art
