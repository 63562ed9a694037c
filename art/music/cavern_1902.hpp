#pragma once

#include "kit/score/score.hpp"

namespace art {

/// A picture-house pianist accompanies the whole plot: our hero, the villain, a chase, a plea and a happy end.
[[nodiscard]] Score cavern1902Score();

}  // namespace art
