#pragma once

#include "kit/score/score.hpp"

namespace art {

/// One capsule drifts down and a squirrel peeps out; then the rest arrive, to Vizeruvorid's march.
[[nodiscard]] Score capsuleLandingScore();

}  // namespace art
