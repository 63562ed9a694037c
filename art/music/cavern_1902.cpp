/*
 * Strings six sections together at one tempo, with the piano's right hand on the tune. Most rest
 * on striding() for the left hand and tuba, while the villain and the love scene bring left hands
 * of their own. Tunes come from the themes or are written out here, and have to last as long as
 * the chords under them.
 */
#include "music/cavern_1902.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/backings.hpp"
#include "music/shape.hpp"
#include "music/themes.hpp"

namespace art {

using namespace band;

namespace {

std::vector<Part> villain() {
    const Strain strain = villainStrain();
    // Written a beat at a time, whatever the bar.
    const Harmony byBeat{strain.harmony.chords, 1};
    // Three strokes of 2/3 fill one beat. Three being odd, the next beat starts on the other pair,
    // so the two pairs alternate without a break.
    const Phrase shiver = accompany(byBeat, "1+2:2/3 3+4:2/3 1+2:2/3 | 3+4:2/3 1+2:2/3 3+4:2/3", {.centre = 70});
    return {{rightHand, strain.tune.doubled(-octave)},
            {leftHand, shiver.swelling(0.66, 0.8)},
            {colour(violin).extra(), strain.counter.transposed(octave)}};
}

std::vector<Part> chase() {
    const Phrase run = melody(
        "d5! e5 f5 g5 a5! g#5 a5 f5 | g5! f#5 g5 e5 c#5 e5 a4:2. | d5! e5 f#5 g5 a5! bb5 c6 a5 |"
        "bb5! a5 bb5 g5 d5 g5 bb4:2. | b4 d5 f5 g#5 b5! g#5 f5 d5 | a4 d5 f5 a5 d6! a5 f5 d5 |"
        "f d5+d6:2. r d5+d6 ab5+d6:2. f5+ab5:2. | e5+a5+c#6:2.! r:2 f5+a5+d6:2.! r:2");
    // The bass climbs by step under the run, D, E, F#, G, G#, A, B flat, before the A7 brings it
    // home to D minor.
    return striding({{rightHand, run}, {colour(clarinet).extra(), run.transposed(-octave)}},
                    chords("Dm | A7/E | D7/F# | Gm | G#dim | Dm/A | Bb7 | A7 Dm"));
}

/// The first six bars of Pindrel's tune, ragged.
Phrase rag() {
    // Each bar has an accent on its fourth half beat, between the steady beats of the stride.
    return melody(
        "c5+c6 a5 f5 c5+c6! a5 f5+f6:2! e6 | d6 c6 a5 c5+c6! -:2 a5 bb5 | b4+b5 ab5 f5 b4+b5! ab5 f5+f6:2! eb6 |"
        "d6 c6 bb5 g5+e6! -:2 g5 g#5 | a5 c6 eb6 a5+a6! eb6 a5+a6:2! g6 | f6 d6 bb5 db6+f6! - bb5 g5 bb5");
}

}  // namespace

Score cavern1902Score() {
    // These names bind by position, so they must keep to the order of the theme's members.
    const auto [opening, closing, middle] = pindrelTheme();
    // Six ragged bars make 24 beats, and the last 8 of the closing tune complete 32.
    const Phrase raggedTune = rag() + closing.tune.excerpt(24, 8).doubled(octave);
    Score score({.beatsPerMinute = 168, .swing = 0.54});
    // The pianist eases in, the villain creeps up, the chase is at full tilt, the love scene is soft, and the rag
    // comes back loudest.
    score.add(striding({{rightHand, opening.tune.doubled(octave)}}, opening.harmony), shape::quiet);
    score.add(striding({{rightHand, raggedTune}, {colour(clarinet).extra(), closing.counter}}, closing.harmony),
              shape::easy);
    score.add(villain());
    score.add(chase(), shape::full);
    score.add({{rightHand, middle.tune.doubled(octave).louder(0.9)},
               {leftHand, accompany(middle.harmony, "mp B 1 2 3 O 4 3 2", {.lowestBass = 38, .pedal = true})},
               {counter(violin).extra(), middle.tune}},
              shape::quiet);
    score.add(
        striding({{rightHand, raggedTune.louder(1.08)}, {counter(violin).extra(), closing.counter.transposed(octave)}},
                 closing.harmony),
        shape::full);
    return score;
}

}  // namespace art
