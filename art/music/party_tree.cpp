#include "music/party_tree.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/backings.hpp"
#include "music/shape.hpp"
#include "music/themes.hpp"

namespace art {

using namespace band;

Score partyTreeScore() {
    const auto [opening, closing, middle] = vizeruvoridTheme();
    const Harmony start = chords("Bb6 | Gb6 | Bb6/F | C9 F9 | Eb6 | Dm7 G9");
    const Harmony openingChords = start + chords("Cm7 C9 | F9");
    const Harmony closingChords = start + chords("Cm7 F9 | Bb6");
    // The strut with its corners rubbed off: everything arrives a little early, and stays.
    const Phrase relaxed = melody(
        "bb4:3 f4 bb4 c5:2 d5 | db5:3 bb4 gb4 gb4:2 r | f4:3 bb4 d5 eb5:2 f5 |"
        "e5:1/2 f5:1/2 e5:1/2 d5:1/2 c5 f5 -:2 f4:2 | g5:3 eb5 bb4 c5:2 eb5 | f5:3 d5 b4 c5 d5:2");
    const Phrase question = relaxed + melody("eb5:2 c5 e5 -:2 g5 f5 | -:4 f4:2 r:2");
    const Phrase answer = relaxed + melody("eb5 d5 c5 f5 -:2 a4 bb4 | -:4 r:4");
    const Player pad = colour(strings).extra();

    // An octave up, the tune's accents would shriek on the flute, so it plays them no harder than the rest, and drops
    // back to the written octave for its last bar rather than hold a top F.
    constexpr double unaccented = 0.6;
    constexpr double lastBar = 28;
    const Phrase fluteTune =
        (opening.tune.excerpt(0, lastBar).transposed(octave) + opening.tune.excerpt(lastBar, 4)).capped(unaccented);

    // The vibraphone noodles quietly, the trumpet's middle is hushed, and the flute and trombone bring the room up.
    Score score({.beatsPerMinute = 116});
    score.add(lounging({{lead(vibraphone), question}}, openingChords), shape::quiet);
    score.add(lounging({{lead(vibraphone), answer}, {counter(clarinet), closing.counter.louder(0.85)}}, closingChords),
              shape::easy);
    score.add(lounging({{lead(mutedTrumpet), middle.tune},
                        {counter(vibraphone), middle.counter},
                        {pad, sustain(middle.harmony, 62)}},
                       middle.harmony),
              shape::hushed);
    score.add(lounging({{lead(flute), fluteTune},
                        {counter(trombone), opening.counter.louder(0.75)},
                        {pad, sustain(openingChords, 64)}},
                       openingChords));
    score.add(lounging({{lead(vibraphone), answer},
                        {counter(flute), answer.transposed(octave)},
                        {colour(trombone).extra(), closing.counter.louder(0.75)},
                        {pad, sustain(closingChords, 64)}},
                       closingChords),
              shape::full);
    return score;
}

}  // namespace art
