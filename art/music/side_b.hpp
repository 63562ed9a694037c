#pragma once

#include "kit/score/score.hpp"

namespace art {

/// The record's second side: a slow waltz that grows from the first bar of Pindrel's tune.
[[nodiscard]] Score sideBScore();

}  // namespace art
