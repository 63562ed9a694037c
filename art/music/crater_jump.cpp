/*
 * Scores a cue in two sections: a glide whose tempo is worked back from the moment of touchdown,
 * and a single three-beat chord that lands on it.
 */
#include "music/crater_jump.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"

namespace art {

using namespace band;

Score craterJumpScore() {
    constexpr double touchdown = 5.5;  ///< Seconds into the jump.
    const Harmony glide = chords("F6 | Db6 | Gm7 C9");
    const Phrase tune = melody("c5:2 a4 c5 f5:3 g5 | f ab5:3 f5 db5:2 c5:2 | mf bb4:2 d5:2 mp g4:2 e4:2");
    const Phrase ripples = accompany(glide,
                                     "B+1:1/2 2:1/2 3:1/2 4:1/2 5:1/2 6:1/2 7:1/2 8:1/2 9 7 8 6 |"
                                     "B+9:2/3 8:2/3 7:2/3 8:2/3 7:2/3 6:2/3 7:2/3 6:2/3 5:2/3 6:2/3 5:2/3 4:2/3 |"
                                     "mp B+6 5 4 3 B+4 3 2 1",
                                     {.centre = 62, .lowestBass = 36, .pedal = true});

    // Three bars of four beats make 12, so 60 * 12 / 5.5 gives about 131 beats a minute and the
    // glide ends at 5.5 seconds. A longer harmony quickens the tempo and leaves touchdown where it
    // is.
    Score score({.beatsPerMinute = 60 * glide.beats() / touchdown});
    score.add({{lead(strings), tune},
               {counter(flute).extra(), tune.transposed(octave)},
               {counter(harp), ripples},
               {rhythm(strings), sustain(glide, 57)}});
    score.add({{lead(strings), melody("mp f4:6", 3)},
               {counter(harp), melody("mp f2:1/2 c3:1/2 a3:1/2 d4:1/2 f4+a4:4", 3)},
               {rhythm(strings), melody("p f2+c3+a3:6", 3)},
               {colour(celesta), melody("r:2 c6 f6:3", 3)}});
    return score;
}

}  // namespace art
