/*
 * Plays four eight-bar choruses led by the bassoon. Each goes through slouched(), which puts bass,
 * brushes and piano behind the leading parts, and a vibraphone too when the bass walks. Everything
 * is written in C minor and shifted to the sounding key inside slouched(), so tunes and chords
 * must be handed over untransposed.
 */
#include "music/crat_pass.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/shape.hpp"

namespace art {

using namespace band;

namespace {

constexpr int key = 5;  ///< Written in C minor and played a fourth higher, where the bassoon stands clear of the bass.

std::vector<Part> slouched(std::vector<Part> front, const Harmony& written, bool walking) {
    const Harmony harmony = written.transposed(key);
    // The leading parts move by the same 5 semitones as the chords; shifting one without the other
    // would make them clash.
    for (Part& part : front) part.phrase = part.phrase.transposed(key);
    const Phrase time = drumming(
        "mp swirl:2 snare+hat:2 swirl:2 snare+hat p snare | mp swirl:2 snare+hat:2 swirl p snare mp slap+hat:2");
    front.insert(
        front.end(),
        {{bass(uprightBass), walking ? walkingBass(harmony) : accompany(harmony, "B:3 r O:2. r B | B:3 r O:2 A:2")},
         {drums(brushes), time.filling(harmony.beats())},
         {colour(piano), accompany(harmony, "mp r:2 C:2. r:2 C:2. | r:2 C:2. r C:2 r", {.centre = 66})}});
    if (walking) front.push_back({colour(vibraphone).extra(), accompany(harmony, "mp C:4 C:4", {.centre = 70})});
    return front;
}

}  // namespace

Score cratPassScore() {
    const Harmony harmony = chords("Cm | Cm6 | Ab7 | G7 | C7 | Fm7 | Ab7 G7 | Cm6");
    // In the fifth bar ^b3 takes no time of its own: the other notes already fill the 8 half
    // beats.
    const Phrase tune = melody(
        "r g2 c3 eb3 g3:2.! f#3 g3 | eb3:2. c3:2. r:4 | r ab2 c3 eb3 gb3:2.! f3 gb3 | f3:2. d3:2. r:4 |"
        "r g3 bb3 g3 ^b3 c4:3! bb3 | ab3:2. f3 c3 -:2 r f3 | gb3:2! eb3 c3 d3:2 b2 g2 | c3:2. r c3.! r:4");
    // Speaks up in the second half of bars 2 and 4, where both `tune` and `swagger` rest.
    const Phrase backchat = melody(
        "r:8 | r:4 g4 bb4 a4 g4 | eb4:2. r:6 | r:4 ab4 g4 f4 d4 | e4:6 r:2 | r:5 ab4 g4 f4 | eb4:4 f4:4 |"
        "eb4:2. r:2 g4 a4 c5:2.");
    const Phrase swagger = melody(
        "g3:2/3 ab3:2/3 g3:2/3 eb3 g3 c4:2.! b3 c4 | a3:2. g3:2. r:4 | ab3:2/3 bb3:2/3 ab3:2/3 eb3 ab3 c4:2.! eb4 c4 |"
        "b3:2. g3:2. r:4");

    // Ends on G7, which leads back to the C minor of the last chorus.
    const Harmony doorHarmony = chords("Eb6 | Cm7 | B7 | Bb7 | Fm7 | Dm7b5 | D7 | G7");
    const Phrase plea = melody(
        "bb4:2. g4 bb4 eb5:3 d5 | c5 bb4 g4 bb4 -:2 r:2 | r:8 | r:8 | c5:2. ab4 c5 f5:3 eb5 | d5 c5 ab4 c5 -:2 r:2");
    // Answers in the bars the plea leaves free: 3 and 4, then 7 and 8, by which time the plea has
    // ended.
    const Phrase refusal = melody(
        "r:8 | r:8 | f a3:2. r f#3 -:2 r:2 | ab3:2. r f3 -:2 d3 bb2 | r:8 | r:8 | c4:2. r a3 -:2 f#3 d3 |"
        "g3:2. f3:2. d3:2. b2:2.");

    Score score({.beatsPerMinute = 100, .swing = 0.67});
    // The bouncer mutters to himself, is answered back, hears a plea at the door, and swaggers out loudest of all.
    score.add(slouched({{lead(bassoon), tune}}, harmony, false), shape::quiet);
    score.add(slouched({{lead(bassoon), tune}, {counter(clarinet), backchat}}, harmony, true), shape::easy);
    score.add(slouched({{lead(bassoon), refusal}, {lead(mutedTrumpet), plea}}, doorHarmony, false), shape::hushed);
    // Four bars of swagger and the tune's last four, from beat 16 on, make up the eight bars that
    // the harmony needs.
    score.add(
        slouched({{lead(bassoon), swagger + tune.excerpt(16, 16)}, {counter(mutedTrumpet), backchat}}, harmony, true),
        shape::full);
    return score;
}

}  // namespace art
