/*
 * Sets a sixteen-bar waltz, an eight-bar middle and the waltz again, with new players on the same
 * tune and tenor. Each section passes through waltzed with the harmony it sits on. At 96 beats a
 * minute the 40 bars come to 120 beats, or 75 seconds before any rubato.
 */
#include "music/side_b.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/backings.hpp"
#include "music/shape.hpp"

namespace art {

using namespace band;

namespace {

// Chords, melodies and the score must agree on this. Lengths count half-beats, so a bar holds six:
// d5:3 b4 d5:2 is 3 + 1 + 2.
constexpr int three = 3;

// Six half-beat steps fill one bar, so the pattern is made for three-beat harmony.
Phrase harpRipple(const Harmony& harmony) {
    return accompany(harmony, "mp 1 2 3 4 5 3", {.pedal = true});
}

}  // namespace

Score sideBScore() {
    const Harmony harmony =
        chords("G | Em | C | G/B | Am7 | Cm6/Eb | G/D | D7 | G | B7 | Em | G7/D | C | Cm6 | D7 | G", three);
    const Phrase tune = melody(
        "d5:3 b4 d5:2 | g5:4 f#5:2 | e5:3 c5 g4:2 | d5:5 r | c5:3 a4 c5:2 | g5:4 eb5:2 | d5:2 b4:2 g4:2 | a4:4 r:2 |"
        "d5:3 b4 d5:2 | a5:4 f#5:2 | g5:3 f#5 e5:2 | f b5:4 g5:2 | mf e5:3 g5 e5:2 | eb5:2 c5:2 a4:2 |"
        "d5:3 c5 f#4:2 | mp g4:4 r:2",
        three);
    const Phrase tenor = melody(
        "mp b3:6 | b3:2 e4:2 d4:2 | c4:4 e4:2 | g4:2 d4 c4 b3:2 | a3:4 e4:2 | eb4:4 c4:2 | b3:4 d4:2 | f#4:2 e4 d4 "
        "c4:2 |"
        "b3:6 | d#4:4 b3:2 | mf e4:4 g4:2 | f4:4 d4:2 | c4:4 g4:2 | mp g4:4 eb4:2 | f#4:2 e4:2 c4:2 | b3:2 d4 e4 d4:2",
        three);
    // Ends on D7, the dominant of G, to lead into the return.
    const Harmony middleHarmony = chords("Eb | Bb/D | Cm | Gm | Ab | Eb/G | Am7b5 | D7", three);
    const Phrase middle = melody(
        "g3:2 bb3:2 eb4:2 | f4:3 eb4 d4:2 | eb4:2 g4:2 c4:2 | d4:4 bb3:2 |"
        "f c4:2 eb4:2 ab4:2 | g4:3 f4 eb4:2 | mf eb4:2 c4:2 g4:2 | mp f#4:5 r",
        three);
    // Rests in the odd bars and spells out the chord in the even ones, such as bb5 d6 f6 over
    // Bb/D. The last bar climbs through D7 into the return.
    const Phrase chimes = melody(
        "r:6 | r:2 bb5 d6 f6:2 | r:6 | r:2 g5 bb5 d6:2 | r:6 | r:2 bb5 eb6 g6:2 | r:6 | r d5 f#5 a5 c6 d6", three);

    Score score({.beatsPerMinute = 96, .beatsPerBar = three, .rubato = 0.05});
    // The accordion begins softly, the cello's middle is hushed, and the violin brings everyone back.
    score.add(waltzed({{lead(accordion), tune}, {colour(cello).extra(), tenor}}, harmony), shape::quiet);
    score.add(
        waltzed({{lead(cello), middle}, {counter(celesta), chimes}, {colour(harp).extra(), harpRipple(middleHarmony)}},
                middleHarmony),
        shape::hushed);
    score.add(waltzed({{lead(violin), tune},
                       {counter(clarinet), tenor},
                       {colour(harp).extra(), harpRipple(harmony)},
                       {colour(strings).extra(), sustain(harmony, 62)}},
                      harmony),
              shape::full);
    return score;
}

}  // namespace art
