/*
 * Arranges five eight-bar sections: the tune's opening and closing, its middle, a piano chorus
 * over the opening's chords, and the closing again. Each section hands swung the harmony its parts
 * were written on, so the two must be changed together. The first two go two in a bar and the rest
 * walk.
 */
#include "music/side_a.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/backings.hpp"
#include "music/shape.hpp"
#include "music/themes.hpp"

namespace art {

using namespace band;

namespace {

// Written on the opening's chords, so it must change with them. The three notes of length 2/3 in
// the fourth bar share two half-beats, which keeps that bar at eight.
Phrase pianoChorus() {
    return melody(
        "r ^g#5 a5 c6 a5 d6! c6 a5 f5 | g5 a5 f5 d5 r c5 d5 f5 | ab5:2.! f5 ab5 b5! ab5 f5 db5 |"
        "d5 f5 a5 g5 e5:2/3 g5:2/3 e5:2/3 c5:2 | r eb5+a5. r eb5+a5. c6! a5 g5 f5 | d5 f5 g5 bb5 db6:2! bb5 g5 |"
        "a5 c6 a5 f5 f#5 a5 c6 a5 | ^bb5 b5:2.! g5 f5 e5 d5 c5:2.");
}

}  // namespace

Score sideAScore() {
    // Bindings go by position, not by name: reordering Theme's fields would swap the strains here
    // and still compile.
    const auto [opening, closing, middle] = pindrelTheme();
    const Player pad = colour(strings).extra();
    Score score({.beatsPerMinute = 124, .swing = 0.64});
    // The clarinet starts alone and quietly, the piano's chorus lifts it, and everyone comes back at full voice.
    score.add(swung({{lead(clarinet), opening.tune}}, opening.harmony, Gait::TwoInABar), shape::quiet);
    score.add(swung({{lead(clarinet), closing.tune}, {counter(trombone), closing.counter.louder(0.8)}}, closing.harmony,
                    Gait::TwoInABar),
              shape::easy);
    score.add(swung({{lead(clarinet), middle.tune},
                     {counter(cello).extra(), middle.counter},
                     {pad, sustain(middle.harmony, 62)}},
                    middle.harmony, Gait::Walking),
              shape::hushed);
    score.add(swung({{lead(piano), pianoChorus()}, {counter(clarinet), opening.counter.louder(0.85)}}, opening.harmony,
                    Gait::Walking));
    score.add(swung({{lead(clarinet), closing.tune.louder(1.08)},
                     {counter(trombone), closing.counter.louder(0.85)},
                     {colour(vibraphone).extra(), closing.tune},
                     {pad, sustain(closing.harmony, 62)}},
                    closing.harmony, Gait::Walking),
              shape::full);
    return score;
}

}  // namespace art
