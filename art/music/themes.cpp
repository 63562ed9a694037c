/*
 * Holds the themes as text and parses them into strains, each a tune, a counter and chords of
 * equal length. A song's opening and closing add different two-bar endings to one shared six-bar
 * start, so an edit to the start changes both. Middles and the villain's strain are written whole.
 * Bars hold eight half-beats in the tune and the counter alike.
 */
#include "music/themes.hpp"

#include "kit/score/notation.hpp"

namespace art {

namespace {

// Takes the chords first, though Strain lists them last, hence the changed order here. All three
// arguments have the same type, so a swapped pair would still compile.
Strain strain(std::string_view symbols, std::string_view tune, std::string_view counter) {
    return {melody(tune), melody(counter), chords(symbols)};
}

// Joins each line end to end on its own, so the first strain's three lines must be equally long,
// or the second's tune, counter and chords would drift apart.
Strain operator+(const Strain& first, const Strain& second) {
    return {first.tune + second.tune, first.counter + second.counter, first.harmony + second.harmony};
}

}  // namespace

// Moves all three lines by the same interval, so notes and chords stay matched; the strain itself
// is unchanged.
Strain Strain::transposed(int semitones) const {
    return {tune.transposed(semitones), counter.transposed(semitones), harmony.transposed(semitones)};
}

Theme pindrelTheme() {
    const Strain start = strain("F6 | Dm7 | Db7 | Gm7 C7 | F7 | Bb6 Bbm6",
                                "c5:2. a4 c5 f5:3! e5 | d5 c5 a4 c5 -:2 r:2 | b4:2. ab4 b4 f5:3! eb5 |"
                                "d5 c5 bb4 g4 -:2 r:2 | a4:2. c5 eb5 a5:3! g5 | f5 d5 bb4 d5 db5:2 f5:2",
                                "a3:4 c4:2 d4:2 | f4:4 r e4 f4 d4 | f4:4 db4:2 b3:2 |"
                                "bb3:4 r c4 d4 e4 | eb4:4 c4:2 eb4:2 | d4:2 f4:2 f4:2 g4:2");
    // The opening stops on C7, the dominant, and so leads back to F, while the closing comes to
    // rest on F6. The middle also ends on C7, ready for another strain in F. These designated
    // initialisers must follow Theme's field order.
    return {
        .opening = start + strain("F/C D7 | G7 C7", "a4 c5 r a4 f#4 a4 d5:2 | b4:2 a4 g4 -:2 r:2",
                                  "f4:4 d4:2 c4:2 | f4:3 d4 e4 d4 c4 bb3"),
        .closing =
            start + strain("G7 C7 | F6", "d5:2. b4 d5 e5:2 g5 f5! | -:4 r:4", "f4:4 g4:2 bb3:2 | a3:2 c4 d4 f4:2. r:2"),
        .middle = strain("Em7b5 | A7 | Dm | Dm7/C | Bm7b5 E7 | Am7 D7 | G7 | Gm7 C7",
                         "bb4:2 g5:6 | -:2 f5 e5 c#5:2 a4:2 | a4:2 f5:6 | -:2 e5 d5 a4:2 r:2 |"
                         "f d5:2 a5:2 g#5:3 e5 | c5:2 g5:2 f#5:3 d5 | mf b4:2 f5:2 e5 d5 b4 a4 | bb4:2 d5:2 c5:2. r:2",
                         "r:4 d4 e4 d4 bb3 | c#4:4 e4:2 g4:2 | f4:4 d4 e4 f4 d4 | a3:4 c4:2 d4 e4 |"
                         "f4:4 e4:2 d4:2 | e4:4 d4:2 c4:2 | d4:4 f4:4 | f4:4 e4 d4 c4 bb3"),
    };
}

Theme lonelyPindrelTheme() {
    const Strain start =
        strain("Dm | Dm/C | Bb7 | Em7b5 A7 | D7 F#dim | Gm",
               "mp a4:2 f4 a4 d5:3 c5 | bb4 a4 f4 a4 -:2 r:2 | ab4:2 f4 ab4 d5:3 c5 |"
               "bb4 a4 g4 e4 -:2 r:2 | mf f#4:2 a4 c5 eb5:3 d5 | d5 bb4 g4 bb4 d5:2 r:2",
               "mp d4:4 f4:4 | d4:5 e4 f4 d4 | d4:4 f4:4 | d4:4 c#4:2 a3:2 | c4:4 a3:4 | bb3:4 d4:2 bb3:2");
    // In the opening's last bar the counter's d4 is the suspended fourth of A7sus, and it falls to
    // c#4, the third, as the chord turns to A7 halfway through.
    return {
        .opening = start + strain("Dm/A Bb | A7sus A7", "mp f4 a4 r f4 d4 f4 bb4:2 | a4:2 g4 e4 -:2 r:2",
                                  "mp a3:4 bb3:2 d4:2 | d4:4 c#4:4"),
        .closing = start +
                   strain("Em7b5 A7 | Dm", "mp bb4:2 g4 bb4 c#5:2 e5:2 | p d5:6 r:2", "mp d4:4 e4:2 g4:2 | p f4:6 r:2"),
        .middle = strain("Gm7 | C7 | F | Bb | Em7b5 | A7 | Bb | A7",
                         "mp d4:2 bb4:6 | -:2 a4 g4 e4:2 c4:2 | mf c4:2 a4:6 | -:2 g4 f4 d4:2 r:2 |"
                         "bb3:2 g4:6 | -:2 f4 e4 c#4:2 a3:2 | mp d4:3 e4 f4:2 d4:2 | e4:6 r:2",
                         "p r:4 d5:2 f5:2 | e5:4 r:4 | r:4 c5:2 f5:2 | d5:4 r:4 |"
                         "r:4 bb4:2 d5:2 | c#5:4 r:4 | r:8 | r:2 a4:2 c#5:2 e5:2"),
    };
}

Theme vizeruvoridTheme() {
    const Strain start =
        strain("Bb | Gb | Bb/F | C7 F7 | Eb | Bb/D G7",
               "bb4:3! f4 bb4:3/2 c5:1/2 d5:2. | db5:3! bb4 gb4:2. gb4:2. | f4:3 bb4 d5:3/2 eb5:1/2 f5:2. |"
               "e5:1/2 f5:1/2 e5:1/2 d5:1/2 c5:2. f5:2.! f4:2. | g5:3! eb5 bb4:3/2 c5:1/2 eb5:2. |"
               "f5:3 d5 b4:3/2 c5:1/2 d5:2.",
               "d4:4 f4:4 | gb4:4 db4:2 bb3:2 | d4:4 f4:2 d4:2 | c4:2 bb3:2 a3:2 c4:2 | bb3:4 eb4:2 g4:2 | f4:6 b3:2");
    // The middle's bass falls by semitones through G, F#, F, E, Eb and D. The last step needs the
    // D under Bb, so that slash can't be dropped.
    return {
        .opening = start + strain("Cm C7 | F F7", "eb5:2. c5:2. e5:2. g5:2. | f5:4! f4:2. r:2",
                                  "c4:2 eb4:2 c4:2 bb3:2 | a3:2 c4:2 eb4:2 c4:2"),
        .closing = start + strain("Cm F7 | Bb", "eb5:3/2 d5:1/2 c5:2. f5:2. a4:2. | bb4:4! bb3:2. r:2",
                                  "g4:4 eb4:4 | d4:6 r:2"),
        .middle = strain("Gm | F#dim | Fm | Edim | Ebm | Bb/D G7 | C7 | F7",
                         "mp r:2 d5. d5. g5:2. d5:2. | eb5:3! d5 a4:4 | r:2 c5. c5. f5:2. c5:2. | db5:3! c5 g4:4 |"
                         "mf r:2 bb4. bb4. eb5:2. gb5:2. | f5:3 d5 b4:2 d5:2 | f e5:2. g5:2. bb5:3 g5 |"
                         "a5:2. f5:2. eb5:2. c5:2.",
                         "mp bb3:8 | c4:4 r a3. c4. a3. | ab3:8 | bb3:4 r g3. bb3. g3. |"
                         "mf gb4:4 eb4:4 | d4:4 f4:4 | e4:4 g4:4 | f4:2 eb4:2 c4:2 a3:2"),
    };
}

// Keeps the rhythm of the first six bars of vizeruvoridTheme, beginning 3 + 1 + 3/2 + 1/2 + 2, but
// sets the tune below the counter. It stops on A7, so it leads back to D minor instead of closing.
Strain villainStrain() {
    return strain("Dm | Bbm | Dm/A | E7 A7 | Gm | Dm Ddim | Bb7 | A7",
                  "f d3:3! a2 d3:3/2 e3:1/2 f3:2. | f3:3! db3 bb2:2. bb2:2. | a2:3 d3 f3:3/2 g3:1/2 a3:2. |"
                  "g#3:1/2 a3:1/2 g#3:1/2 f#3:1/2 e3:2. a3:2.! a2:2. | bb3:3! g3 d3:3/2 e3:1/2 g3:2. |"
                  "a3:3 f3 b2:3/2 d3:1/2 f3:2. | ab3:2. f3:2. d3:2. bb2:2. | a2:4! a2:2. r:2",
                  "f4:8 | f4:8 | f4:4 a4:4 | g#4:4 g4:4 | g4:4 bb4:4 | a4:4 ab4:4 | ab4:4 f4:4 | e4:6 r:2");
}

}  // namespace art
