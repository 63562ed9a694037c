#pragma once

#include "kit/audio/clip.hpp"

// The air of each place: stereo loops, quiet but never still.
namespace art::sfx {

/// A hollow wind over craters, shifting dust, and stars that tinkle.
[[nodiscard]] Clip moonAmbience();
/// The hall clock, the refrigerator, and timbers getting used to the Moon.
[[nodiscard]] Clip houseAmbience();
/// A big, dark hollow, in which every small noise is noticed.
[[nodiscard]] Clip darkCaveAmbience();
/// The bulb hums, a moth courts it, and a warm pipe ticks.
[[nodiscard]] Clip litCaveAmbience();
/// Pindrel asleep, with the night outside the window.
[[nodiscard]] Clip bedroomAmbience();
/// A summer night on Earth: crickets, leaves, an owl, somebody else's dog.
[[nodiscard]] Clip streetAmbience();
/// A dripping cavern, as an old projector shows it.
[[nodiscard]] Clip cavernAmbience();

}  // namespace art::sfx
