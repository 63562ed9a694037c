#pragma once

#include "kit/audio/clip.hpp"

namespace art {

/// The narrow, slightly nasal tone of an old recording.
[[nodiscard]] Clip throughTheHorn(Clip clip);

/// A mono clip from a much-played disc: wavering, a little squashed, with hiss and crackle. A loop still joins.
[[nodiscard]] Clip worn(Clip clip);

}  // namespace art
