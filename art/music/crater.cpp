/*
 * Plays a theme in three sections, handing the tune from clarinet to cello to piano. A soft piano
 * accompaniment runs under all three, and held strings join for the last two. Each section takes
 * its chords from the same strain as its tune, so the two stay in step.
 */
#include "music/crater.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/shape.hpp"
#include "music/themes.hpp"

namespace art {

using namespace band;

namespace {

Phrase leftHand(const Harmony& harmony, std::string_view pattern) {
    // The patterns passed in mark the bass p and the notes above it pp, so the bass stands out
    // slightly.
    return accompany(harmony, pattern, {.centre = 55, .lowestBass = 36, .pedal = true});
}

}  // namespace

Score craterScore() {
    // Bound by position: the closing strain is second in the theme but is played last.
    const auto [opening, closing, middle] = lonelyPindrelTheme();
    const Player pad = colour(strings).extra();
    Score score({.beatsPerMinute = 74, .rubato = 0.07});
    // Nearly alone at first; the middle swells with the cello and strings, and the piano's last strain stays up.
    score.add(
        {{lead(clarinet), opening.tune}, {rhythm(piano), leftHand(opening.harmony, "p B:2 pp 2+3:2 p O:2 pp 1+3:2")}},
        shape::quiet);
    score.add({{lead(cello), middle.tune},
               {rhythm(piano), leftHand(middle.harmony, "p B pp 1 2 3 -:2 2:2")},
               {counter(celesta), middle.counter.transposed(octave)},
               {pad, sustain(middle.harmony, 57)}},
              shape::full);
    score.add({{lead(piano), closing.tune.transposed(octave)},
               {rhythm(piano), leftHand(closing.harmony, "p B pp 1 2 3 p O pp 2 3:2")},
               {counter(clarinet), closing.counter},
               {pad, sustain(closing.harmony, 64)}});
    return score;
}

}  // namespace art
