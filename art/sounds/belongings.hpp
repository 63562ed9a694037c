#pragma once

#include "kit/audio/clip.hpp"

// Things that Pindrel picks up, unwraps and leafs through.
namespace art::sfx {

/// A card or a page turns over.
[[nodiscard]] Clip pageFlip();
/// The seal cracks, the flap tears, the card slides out.
[[nodiscard]] Clip openEnvelope();
/// A grand little fanfare, whose last note wilts.
[[nodiscard]] Clip uninviteGet();
/// Silk slides over silk and is pulled snug.
[[nodiscard]] Clip bowTieFold();
/// The roll rattles round, and a sheet parts along its perforations.
[[nodiscard]] Clip paperTear();
/// Something glints among the biscuits.
[[nodiscard]] Clip prizePickUp();
/// Cellophane, in three tugs. It also serves for a parachute dragged through twigs.
[[nodiscard]] Clip prizeUnwrap();
/// The ribbon zips loose, and the box tumbles away.
[[nodiscard]] Clip giftOpen();
/// A big plastic button squashes its spring.
[[nodiscard]] Clip giftButtonPress();
/// It jumps back, jingling. It also serves for the lamp's chain.
[[nodiscard]] Clip giftButtonRelease();

}  // namespace art::sfx
