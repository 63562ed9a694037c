#pragma once

#include <string_view>

#include "kit/score/harmony.hpp"
#include "kit/score/phrase.hpp"

namespace art {

/// Where and how an accompaniment lies on its instrument.
struct Hands {
    int centre = 60;      ///< Chords are voiced about this key.
    int lowestBass = 33;  ///< Bass notes lie in the octave from this key up.
    bool pedal = false;   ///< Lets each note ring until the chord changes.
};

/// Plays a pattern over and over through the chords. It is written like a melody, with these in place of notes:
///
///     C     the whole chord                 1 to 9   its voices from the lowest, going on into higher octaves
///     B     its bass note                   O        the other bass note of an oom-pah; B if the chord is new
///     A     a note that leads to the next bass note
[[nodiscard]] Phrase accompany(const Harmony& harmony, std::string_view pattern, const Hands& hands = {});

/// Held chords. A note that two chords share is not played again.
[[nodiscard]] Phrase sustain(const Harmony& harmony, int centre = 60);

/// A note on every beat: each chord's bass, then through the chord towards the next.
[[nodiscard]] Phrase walkingBass(const Harmony& harmony);

}  // namespace art
