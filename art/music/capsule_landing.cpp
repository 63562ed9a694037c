/*
 * Times three sections to a scene: a sparse intro, a shortened march and a final chord. The tempo
 * is worked out from the intro, so a change to its length or to `fleetArrives` moves everything
 * after it. The intro's parts write out their rests, so that all of them last the same four bars.
 */
#include "music/capsule_landing.hpp"

#include "kit/score/notation.hpp"
#include "music/backings.hpp"
#include "music/themes.hpp"

namespace art {

using namespace band;

namespace {

constexpr double fleetArrives = 7.85;  ///< Seconds into the scene.
constexpr double introBeats = 16;      ///< Which also puts the last chord where the lift leaves.

std::vector<Part> firstCapsule() {
    // The drums rest for three bars, then repeat a one-beat figure of four strokes for 4 beats,
    // growing louder: 16 beats, like the other parts.
    return {{lead(piccolo), melody("mp f6 d6 eb6 c6 d6 bb5 c6 a5 | bb5 g5 a5 f5 gb5 eb5 f5:2. | r:8 | r:8")},
            {rhythm(pizzicato), melody("f3+bb3+d4:4 f3+bb3+d4:4 | eb3+bb3+g4:4 eb3+c4+gb4:2 f3+c4:2 |"
                                       "bb2:2 r:2 gb2:2 r:2 | f2:2 f3:2 f2:2 f3:2")},
            {lead(bassoon), melody("r:8 | r:8 | mp bb3:2. r f3. bb3:3/2 c4:1/2 db4:2. | c4:2. r:6")},
            {lead(trumpet), melody("r:8 | r:8 | r:8 | r:2 f4:2/3. f4:2/3. f4:2/3. a4:2. c5 f5.")},
            {bass(timpani), melody("r:8 | r:6 f f2:2 | r:8 | r:4 mp f2 f2 mf f2 f2")},
            {drums(concertDrums),
             drumming("r:8 | r:8 | r:8") +
                 drumming("snare:1/2 snare:1/2 snare:1/2 snare:1/2", 1).filling(4).swelling(0.5, 1.1)}};
}

/// The first five bars of his tune and its cadence.
std::vector<Part> march() {
    const Strain strain = vizeruvoridTheme().closing;
    // Keeps bars 1 to 5 and bar 7, 24 beats in all. Tune and counter need the same cut to stay
    // together, and the six bars of chords below have to match it.
    const auto shortened = [](const Phrase& phrase) { return phrase.excerpt(0, 20) + phrase.excerpt(24, 4); };
    const Harmony harmony = chords("Bb | Gb | Bb/F | C7 F7 | Eb | Cm F7");
    const Phrase tune = shortened(strain.tune).louder(1.12);
    return marching({{lead(trumpet), tune},
                     {counter(trombone), shortened(strain.counter)},
                     {colour(flute), tune.transposed(octave)},
                     {colour(glockenspiel).extra(), tune.transposed(octave)},
                     {colour(strings).extra(), tune.doubled(-octave)}},
                    harmony);
}

std::vector<Part> lastChord() {
    // Resolves the F7 that ends the march to B flat. The 2 makes these bars two beats long.
    return {{lead(trumpet), melody("f bb4:2! bb4.! r", 2)},
            {counter(trombone), melody("f d4:2! d4.! r", 2)},
            {colour(flute), melody("f bb5:2! bb5.! r", 2)},
            {rhythm(horns), melody("f f3+bb3+f4:2 f3+bb3+f4. r", 2)},
            {bass(tuba), melody("ff bb2:2 bb1 r", 2)},
            {bass(timpani), melody("f bb2:2 bb2:2", 2)},
            {rhythm(concertDrums), drumming("f kick+snare:2 kick+crash:2", 2)}};
}

}  // namespace

Score capsuleLandingScore() {
    // 60 * 16 / 7.85 is about 122.3 beats a minute, so the march starts at 7.85 seconds and the
    // last chord, 40 beats in, at about 19.6.
    Score score({.beatsPerMinute = 60 * introBeats / fleetArrives});
    score.add(firstCapsule());
    score.add(march());
    score.add(lastChord());
    return score;
}

}  // namespace art
