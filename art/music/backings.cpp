/*
 * Puts a rhythm section behind the parts it is given. Each function appends its players to `front`
 * and returns the lot, tune first. Chords and bass are worked out from `harmony`, and drum
 * patterns are filled out to harmony.beats(), so the backing follows the length of the harmony.
 * Patterns count in half beats: the lengths between two bar strokes add up to 8 in four time.
 */
#include "music/backings.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"

namespace art {

using namespace band;

std::vector<Part> swung(std::vector<Part> front, const Harmony& harmony, Gait gait) {
    const bool walking = gait == Gait::Walking;
    const Phrase time = drumming(walking ? "p ride:2 ride+hat+snare ride ride:2 ride+hat+snare pp ride"
                                         : "mp swirl:2 snare+hat:2 swirl:2 snare+hat p snare");
    const Phrase fill = drumming("mp swirl:2 snare+hat:2 p snare:2/3 snare:2/3 mp snare:2/3 slap snare");
    // The fill's own length comes off first: 32 beats of harmony get 28 of time and then 4 of
    // fill, so the harmony must be longer than one bar.
    front.insert(
        front.end(),
        {{rhythm(piano), accompany(harmony, "mp C:2. r C:2 r:3 | r:2 C:2. r C:2 r | C:3 C. r:4 | r C:2 r C:2. r:2")},
         {bass(uprightBass), walking ? walkingBass(harmony) : accompany(harmony, "B:3 r O:3 r | B:3 B O:2 A:2")},
         {drums(brushes), time.filling(harmony.beats() - fill.beats) + fill},
         {colour(guitar).extra(), accompany(harmony, "p C:2. mp C:2. p C:2. mp C:2.", {.centre = 57})}});
    return front;
}

// These bars add up to 6 half beats, so the harmony has to be in three as well.
std::vector<Part> waltzed(std::vector<Part> front, const Harmony& harmony) {
    front.insert(front.end(), {{rhythm(piano), accompany(harmony, "r:2 mp C:2. p C:2. | r:2 mp C:3 r")},
                               {bass(uprightBass), accompany(harmony, "B:5 r | B:5 r | B:5 r | B:4 mp A:2")}});
    return front;
}

std::vector<Part> tiptoed(std::vector<Part> front, const Harmony& harmony) {
    // The percussion keeps to the last beat of the second and fourth bars and rests elsewhere.
    front.insert(front.end(),
                 {{rhythm(pizzicato), accompany(harmony, "mp r:2 2+3:2 r 1 2+3:2 | r:2 2+3:2 1 2 3:2", {.centre = 63})},
                  {bass(pizzicato), accompany(harmony, "B:4 O:4 | B:3 mp B mf O:4", {.lowestBass = 36})},
                  {drums(concertDrums).extra(),
                   drumming("p r:8 | r:6 block block | r:8 | r:6 triangle:2").filling(harmony.beats())}});
    return front;
}

std::vector<Part> lounging(std::vector<Part> front, const Harmony& harmony) {
    // The rim falls on half beats 1, 4 and 7 of the first bar and on 3 and 6 of the second, while
    // the shaker plays all eight.
    const Phrase time = drumming(
        "mp shaker+rim p shaker shaker+hat mp shaker+rim shaker p shaker mp shaker+rim+hat p shaker |"
        "mp shaker p shaker mp shaker+rim+hat p shaker mp shaker shaker+rim p shaker+hat shaker");
    const Phrase hands = drumming("mp r:2 bongo:2 r:2 conga conga | r:2 bongo r:2 bongo conga:2");
    front.insert(front.end(),
                 {{rhythm(guitar), accompany(harmony, "mp C:2 C:2. r C:2 r | r C:2 C. C:2 C:2.", {.centre = 59})},
                  {bass(uprightBass), accompany(harmony, "B:3 mp B mf O:3 mp A")},
                  {drums(brushes), time.filling(harmony.beats())},
                  {drums(concertDrums).extra(), hands.filling(harmony.beats())}});
    return front;
}

std::vector<Part> striding(std::vector<Part> front, const Harmony& harmony) {
    const Phrase oom = accompany(harmony, "B:2. r:2 O:2. r:2 | B:2. r:2 O:2. A:2.", {.lowestBass = 34});
    // Interlocks with `oom`: in the first bar these chords take beats 2 and 4, in the second only
    // beat 2, because there the bass has beat 4. Change the two patterns together.
    const Phrase pah = accompany(harmony, "mp r:2 C:2. r:2 C:2. | r:2 C:2. r:4");
    front.insert(front.end(), {{leftHand, oom.doubled(octave)}, {leftHand, pah}, {colour(tuba).extra(), oom}});
    return front;
}

std::vector<Part> marching(std::vector<Part> front, const Harmony& harmony) {
    // The crash opens a two-bar pattern, so over six bars it comes in bars 1, 3 and 5.
    const Phrase cadence = drumming(
        "f kick+crash:2 mf snare:3/2 snare:1/2 kick+snare:2 snare snare |"
        "kick+snare:2 snare:1/2 snare:1/2 snare kick+snare snare snare:2!");
    front.insert(front.end(), {{rhythm(horns), accompany(harmony, "r:2 C:2. r:2 C. C.")},
                               {bass(tuba), accompany(harmony, "f B:2 r:2 O:2 r:2", {.lowestBass = 34})},
                               {rhythm(concertDrums), cadence.filling(harmony.beats())}});
    return front;
}

}  // namespace art
