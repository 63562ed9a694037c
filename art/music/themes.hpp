#pragma once

#include "kit/score/harmony.hpp"
#include "kit/score/phrase.hpp"

namespace art {

/// Eight bars of a theme.
struct Strain {
    Phrase tune;
    Phrase counter;  ///< A tenor line that moves where the tune rests.
    Harmony harmony;

    [[nodiscard]] Strain transposed(int semitones) const;
};

/// A song, in the order opening, closing, middle, closing. The first two begin alike: one asks, the other answers.
struct Theme {
    Strain opening;
    Strain closing;
    Strain middle;
};

/// In F. A trot and a leap; the same again with his head on one side, on a D flat chord; and a howl for a middle.
[[nodiscard]] Theme pindrelTheme();
/// In D minor.
[[nodiscard]] Theme lonelyPindrelTheme();
/// In B flat. A strut that puffs itself up, chitters and bows; in the middle he plots, over a creeping bass.
[[nodiscard]] Theme vizeruvoridTheme();
/// His strut in D minor, as a stage villain.
[[nodiscard]] Strain villainStrain();

}  // namespace art
