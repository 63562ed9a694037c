#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/score/phrase.hpp"

/// Music as text. Bars are parted by `|`, and a bar that does not add up throws std::invalid_argument.
///
///     c5 f#5 bb4     eighth notes; c4 is middle C       r       a rest
///     c5:3  c5:1/2   lengths, counted in eighths        -:2     holds the last note on
///     c5.  c5:2!     short; accented                    c5+e5   together
///     ^b4 c5         a grace note                       pp p mp mf f ff   how hard, from here on
namespace art {

/// One written note, chord or rest, before its names are given pitches.
struct Step {
    std::vector<std::string> names;  ///< None for a rest.
    double start;
    double length;  ///< As it sounds, so less than is written for a short note.
    double force;
};

struct Rhythm {
    std::vector<Step> steps;
    double beats = 0;
};

[[nodiscard]] Rhythm readRhythm(std::string_view text, int beatsPerBar);
[[nodiscard]] Phrase melody(std::string_view text, int beatsPerBar = 4);
/// Drums go by name: kick, rim, snare (a tap, with brushes), slap, swirl, hat, ride, crash, shaker, bongo, conga,
/// block, triangle.
[[nodiscard]] Phrase drumming(std::string_view text, int beatsPerBar = 4);

/// The pieces of `text` between separators, empty ones left out.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
/// Takes a note name such as "f#" or "Bb" off the front of `text`, and gives its distance above C.
[[nodiscard]] int takePitchClass(std::string_view& text);

}  // namespace art
