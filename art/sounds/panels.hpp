#pragma once

#include "kit/audio/clip.hpp"

// The lift's call panel and the hatch's lock.
namespace art::sfx {

/// A brass stud closes a contact.
[[nodiscard]] Clip panelButtonPress();
/// Its leaf spring lets go.
[[nodiscard]] Clip panelButtonRelease();
/// Two falling buzzes: no.
[[nodiscard]] Clip panelError();
/// Squeaks upwards, and is left dangling.
[[nodiscard]] Clip latchLoosen();
/// Squeaks downwards, and bites.
[[nodiscard]] Clip latchTighten();
/// The cover slides off, and clatters down out of sight.
[[nodiscard]] Clip panelOpen();
/// Six teeth. The game starts it again as soon as it ends, so it has no tail.
[[nodiscard]] Clip gearRotate();
/// The teeth jam and judder.
[[nodiscard]] Clip gearStuck();
/// The tumblers fall, the bolt slides back, and a bell approves.
[[nodiscard]] Clip hatchLockDisengage();
/// The bolt shoots home.
[[nodiscard]] Clip hatchLockEngage();
/// The seal sighs, and half a ton of steel swings on a dry hinge.
[[nodiscard]] Clip hatchOpen();

}  // namespace art::sfx
