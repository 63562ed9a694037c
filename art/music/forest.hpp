#pragma once

#include "kit/score/score.hpp"

namespace art {

/// Pindrel's tune on tiptoe, for celesta and plucked strings, with a raised fourth that keeps asking why.
[[nodiscard]] Score forestScore();

}  // namespace art
