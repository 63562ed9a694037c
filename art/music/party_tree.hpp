#pragma once

#include "kit/score/score.hpp"

namespace art {

/// Vizeruvorid's tune with a drink in its hand: vibraphone and flute over a bossa nova.
[[nodiscard]] Score partyTreeScore();

}  // namespace art
