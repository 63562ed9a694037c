/*
 * Builds a piece from eight-bar sections, three of which share six opening bars and differ only in
 * how the last two end. Tune, peeps and harmony each have an asking and a settling version, and a
 * section must take all of them from the same side. The clearing, in other keys, stands before the
 * return.
 */
#include "music/forest.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/backings.hpp"
#include "music/shape.hpp"

namespace art {

using namespace band;

namespace {

/// The howl from the middle of his tune, adrift in two far-off keys.
std::vector<Part> clearing() {
    const Harmony harmony = chords("Ab6 | Bb/Ab | Gm7 | Cm7 | E6 | F#/E | Dm7 | G7");
    return {{lead(flute), melody("eb5:2 c6:6 | -:2 bb5 ab5 f5:2 d5:2 | d5:2 bb5:6 | -:2 g5 f5 eb5:2 r:2 |"
                                 "b4:2 g#5:6 | a#5:3 f#5 c#5:3 r | d5:2 a5:4 f5:2 | mp d5:2 b4:2 g4:2 r:2")},
            {rhythm(harp), accompany(harmony, "mp 1 2 3 4 5 4 3 2", {.pedal = true})},
            {bass(pizzicato), accompany(harmony, "B:6 mp B:2", {.lowestBass = 36})},
            {colour(strings).extra(), sustain(harmony, 62)}};
}

}  // namespace

Score forestScore() {
    const Harmony start = chords("C | D/C | C | Ab7 | Am | Em");
    const Harmony asking = start + chords("F D7 | G Gaug");
    const Harmony settling = start + chords("F Fm6 | C");
    const Phrase tune = melody(
        "g5:2. e5 g5 c6:3 b5 | a5:2. f#5:2. d6:2 r:2 | g5:2. e5 g5 c6:3 d6 | eb6:2. c6:2. f#5:2 r:2 |"
        "e6. c6. a5. c6. e6:2. d6 c6 | b5. g5. e5. g5. b5:2 r:2");
    // The endings must match their chords: f#5 is the third of D7 here, while the answer's ab5 is
    // the minor third of Fm6. The note marked ^ takes no share of the bar, whose other lengths, 2
    // + 2 + 2 + 2, already make eight half-beats.
    const Phrase question = tune + melody("a5. c6. f6. e6. d6:2. f#5:2. | g5:2 r:2 ^d6 d#6:2 r:2");
    const Phrase answer = tune + melody("a5. c6. f6. e6. d6:2. ab5:2. | g5:2 e5. g5. c6:2 r:2");
    // Silent under the busy bars, then enters five half-beats into the second and fourth, just
    // before the tune pauses.
    const Phrase peeps = melody("r:8 | r:5 f#4. a4. d5. | r:8 | r:5 c5. ab4. f#4. | e4:4 a4:4 | g4:5 e4. f#4. g4.");
    const Phrase askingPeeps = peeps + melody("a4:4 f#4:4 | r:2 b4. g4. r:2 b4. g4.");
    const Phrase settlingPeeps = peeps + melody("a4:4 f4:4 | e4:4 r:4");

    Score score({.beatsPerMinute = 106, .swing = 0.53});
    // A timid question, a surer answer, a hush in the clearing, and the whole wood joining in at the end.
    score.add(tiptoed({{lead(celesta), question}, {counter(bassoon), askingPeeps.transposed(-octave)}}, asking),
              shape::quiet);
    score.add(
        tiptoed(
            {{lead(celesta), answer}, {counter(clarinet), settlingPeeps}, {colour(strings).extra(), sustain(settling)}},
            settling),
        shape::easy);
    // Goes in without tiptoed: its parts already hold a bass and a harp figure.
    score.add(clearing(), shape::hushed);
    score.add(tiptoed({{lead(clarinet), answer.transposed(-octave)},
                       {counter(celesta), settlingPeeps.transposed(2 * octave)},
                       {colour(bassoon).extra(), settlingPeeps.transposed(-octave)}},
                      settling),
              shape::full);
    return score;
}

}  // namespace art
