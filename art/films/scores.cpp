/*
 * Writes the music for the films as lists of sections, which are played one after another, while
 * the parts within a section sound together. Lengths in the notation are in eighths, so "f4:2"
 * lasts a beat, but harmonies, excerpts and rests are counted in beats. The second argument of
 * melody() and chords() is the number of beats in a bar, 4 if left out. The sections are timed to
 * the pictures, so changing the length of one shifts what follows it.
 */
#include "films/scores.hpp"

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"
#include "music/backings.hpp"
#include "music/themes.hpp"

namespace art::films {

using namespace band;

namespace {

using Section = std::vector<Part>;

constexpr Hands harpist{.centre = 62, .lowestBass = 36, .pedal = true};
constexpr Player musicBox{celesta, -5};
constexpr Player villain{bassoon, -2};

// Sets the tempo for all the cues in one place, and puts the sections end to end in the order
// given.
Recording recorded(const std::vector<Section>& sections, const Reverb& room) {
    Score score({.beatsPerMinute = 120});
    for (const Section& section : sections) score.add(section);
    return recordCue(score, room);
}

// Keeps just the restored recording. The presentation calls recorded() itself, since it needs
// both.
Clip played(const std::vector<Section>& sections) {
    return recorded(sections, concertHall).restored;
}

// A phrase without notes still has a length, and so holds the sections apart.
Section rest(double beats) {
    return {{counter(pizzicato), Phrase{{}, beats}}};
}

Section lullaby(const Phrase& tune, const Harmony& harmony) {
    return {{musicBox, tune}, {rhythm(harp), accompany(harmony, "p B 1 2 3 4 3 2 1", harpist)}};
}

// Four strokes of half an eighth make up a one-beat bar, which is repeated to fill the beats while
// it grows louder. Two beats give eight strokes in one second.
Section drumRoll(std::string_view note, double beats) {
    const std::string strokes = std::string(note) + ":1/2 " + std::string(note) + ":1/2";
    return {{bass(timpani), melody(strokes + " " + strokes, 1).filling(beats).swelling(.45, 1.2)}};
}

/// The first bars of Vizeruvorid's tune, with the whole band behind it.
Section strut(const Harmony& harmony) {
    // The tune is cut to the length of the harmony, so the chords alone decide how long the strut
    // lasts: 4 beats in the opening, 6 in the presentation.
    const Phrase tune = vizeruvoridTheme().opening.tune.excerpt(0, harmony.beats());
    return marching({{lead(trumpet), tune}, {colour(flute).extra(), tune.transposed(octave)}}, harmony);
}

// Three beats, or six eighths in each part, with the rests written out so that the parts end
// together.
Section lastChord() {
    return {{lead(trumpet), melody("f bb4:4! r:2", 3)},
            {rhythm(horns), melody("f f3+bb3+d4:4 r:2", 3)},
            {bass(tuba), melody("f bb1:3 r bb1. r", 3)},
            {colour(glockenspiel), melody("bb5 d6 f6 bb6:3", 3)},
            {rhythm(concertDrums), drumming("f kick+crash:6", 3)}};
}

}  // namespace

// Fifty beats, or 25 seconds. The sections are played in the order of the last statement, where
// the drum roll leads into the strut and the lullaby returns before the clouds.
Clip openingMusic() {
    const Phrase pindrel = pindrelTheme().opening.tune.excerpt(0, 8);
    const Section watcher = {{villain, villainStrain().tune.excerpt(0, 8)},
                             {rhythm(pizzicato), accompany(chords("Dm | Bbm"), "mp B:2 C:2. O:2 C:2.")}};
    // Two bars of three beats, which the two beats of drum roll after it round off to four
    // seconds.
    const Section fishing = {{rhythm(pizzicato), melody("f3 a3 c4 eb4 f4:2! | g4:2! r:2 a4:2!", 3)}};
    const Section clouds = {
        {lead(trumpet), melody("f f4:3 bb4 d5:3/2 eb5:1/2 | f5:2! e5:2. g5:2.", 3)},
        {rhythm(horns), sustain(chords("Bb | C7", 3))},
        {bass(tuba), melody("bb2:2 f2:2 bb2:2 | c3:2 g2:2 c2:2", 3)},
        {rhythm(harp),
         accompany(chords("Bb | C7", 3), "B+1:1/2 2:1/2 3:1/2 4:1/2 5:1/2 6:1/2 7:1/2 8:1/2 9 7", harpist)}};
    const Section space = {
        {lead(strings), melody("f c5:2 a4 c5 f5:3 e5 | f5:2 e5:2 mp f5:3 r")},
        {rhythm(strings), sustain(chords("F6 | Db7 C7 F F"), 57)},
        {rhythm(harp), accompany(chords("F6 | Db7 C7 F F"), "B 1 2 3 4 5 6 5 | B+3 5 B+3 5 B+4:4", harpist)}};
    return played({lullaby(pindrel, chords("F6 | Dm7")), watcher, fishing, drumRoll("f2", 2), strut(chords("Bb")),
                   lullaby(melody("c5:2. a4 c5 f5:3 e5 | r:5 p c5 a4 f4"), chords("F6 | Db7 F")), clouds, space});
}

// One section of two bars, four seconds long. The clarinet comes down through the first bar and
// rests in the second, where the tuba takes over the descent and the strings swell beneath it.
Clip landingMusic() {
    return played(
        {{{lead(clarinet), melody("f5 e5 d5 c5 bb4 a4 r:2 | r:8")},
          {bass(tuba), melody("r:8 | f f3:2 eb3:2 db3:2 c3:2")},
          {rhythm(pizzicato),
           melody("f3:2 c4:2 f3:2 r:2 | c5:1/2 db5:1/2 c5:1/2 db5:1/2 c5:1/2 db5:1/2 c5:1/2 db5:1/2 e5 g5 bb5 r")},
          {rhythm(strings), sustain(chords("F | Db7 C7"), 57).swelling(.6, 1.1)}}});
}

Clip explosionMusic() {
    const Section fuse = {
        {counter(pizzicato), melody("r:2 d4:1/2 e4:1/2 f4:1/2 g4:1/2 a4:1/2 g#4:1/2 a4:1/2 bb4:1/2 | b4:1/2 bb4:1/2 "
                                    "b4:1/2 c5:1/2 c#5:1/2 d5:1/2 eb5:1/2 e5:1/2 f5:1/2 f#5:1/2 g5:1/2 g#5:1/2",
                                    3)},
        {counter(bassoon), melody("r:2 d3. a2. d3. a2. | eb3. bb2. e3. b2. f3. a3.", 3)}};
    // The fuse takes 6 beats and this silence 1, which puts the blast at 3.5 seconds. Altering
    // either moves the bang.
    const Section heldBreath = rest(1);
    const Section blast = {{lead(trombone), melody("ff d3+a3+f4:4", 2)},
                           {rhythm(horns), melody("ff d4+f4+a4:4", 2)},
                           {bass(timpani), melody("ff d2:4", 2)},
                           {rhythm(concertDrums), drumming("ff kick+crash:4", 2)}};
    const Section dismay = {{counter(mutedTrumpet), melody("r a4 ab4 g4 f#4:3 r")}};
    return played({fuse, heldBreath, blast, dismay});
}

Recording presentationMusic() {
    const Strain theme = vizeruvoridTheme().opening;
    // Four beats of one chord and two of the other come to three seconds, the length of the shot
    // of the full house. The rest after it covers the call for order.
    const Section fanfare = strut(chords("Bb") + chords("Gb", 2));
    const Section hush = rest(3);
    const Section chase = tiptoed({{counter(clarinet), pindrelTheme().opening.tune.excerpt(0, 8)}}, chords("F6 | Dm7"));
    // Six eighths, or 1.5 seconds, for the outraged audience.
    const Section boos = {{counter(trombone), melody("f3:2 e3:2 eb3:2", 3)}};
    const Section week = {{counter(pizzicato), melody("r d4 e4 f4 g4 a4 bb4 c#5 | r:2 f d4+d5:2! r:4")},
                          {bass(uprightBass), melody("d2:2 f2:2 g2:2 a2:2 | r:2 d2:2 a1:2 c#2:2")}};
    const Section tears = {{counter(violin), melody("a5:3 g5 r:2 r f5")}, {colour(strings), sustain(chords("Dm"))}};
    const Section longAgo = {
        {leftHand, melody("mp f2+a4:2 a3+c4+c5:2 c3+f5:2 a3+c4+a5:2 | f b1+b2+f4+ab4+d5:4! mp bb2+g4:2 a2+e4:2")}};
    // Six beats here and two of fluster make four seconds, shared by three shots: the bath slide
    // at 1.5, the laughing audience at 1 and the panic at 1.5.
    const Section bath = {{colour(glockenspiel), melody("r c6 e6 g6 e6 c6 | r:6", 3)},
                          {counter(tuba), melody("c3:2 g2:2 c3:2 | r:6", 3)}};
    const Section fluster = {{counter(bassoon), melody("r f3:1/2 gb3:1/2 g3:1/2 ab3:1/2 a3", 2)}};
    const Section idea = {{counter(clarinet), melody("r:2 bb4:2. d5:2. f5 a5 | f bb5:4 r:4")},
                          {rhythm(horns), melody("r:8 | f3+bb3+d4:4 gb3+bb3+db4:4")},
                          {colour(harp).extra(), melody("r:8 | bb3 d4 f4 bb4 gb4 bb4 db5 gb5")}};
    // A single beat. With the eight of the section before, it fills the 4.5 seconds of the
    // invention and the awed audience.
    const Section wonder = {{colour(strings), sustain(chords("F7", 1))}};
    // The empty phrase adds a fifth beat after the tune. With the two beats of drum roll that
    // makes 3.5 seconds, the length of the shot of the plan.
    const Section plot = {{counter(bassoon), theme.tune.excerpt(0, 4).transposed(-octave) + Phrase{{}, 1}},
                          {bass(uprightBass), melody("bb1:2 f2:2 bb1:2 f2:2")}};
    // Joins four beats from the opening strain to four from the closing one, so that the tune
    // arrives at its cadence just before the last chord.
    const Section triumph =
        marching({{lead(trumpet), theme.tune.excerpt(16, 4) + vizeruvoridTheme().closing.tune.excerpt(24, 4)}},
                 chords("Eb | Cm F7"));
    // The sections add up to 75 beats, or 37.5 seconds, the running time of the lecture's shots.
    return recorded({fanfare, hush, chase, boos, week, tears, longAgo, bath, fluster, idea, wonder, plot,
                     drumRoll("f2", 2), triumph, lastChord()},
                    parlour);
}

// Sixteen beats: 6 for the tunnel, 6 for the draining away and 4 for the arrival.
Clip timeTravelMusic() {
    const Harmony falling = chords("Dm | Bbm | F#m", 2);
    // The chords change every two beats, and the harp fits six notes of two thirds of an eighth
    // into each change, against the long notes of the strings.
    const Section tunnel = {
        {lead(strings), melody("a5:4 | f5:4 | c#5:4", 2)},
        {counter(harp),
         accompany(falling, "B+8:2/3 7:2/3 6:2/3 5:2/3 4:2/3 3:2/3 | B+7:2/3 6:2/3 5:2/3 4:2/3 3:2/3 2:2/3", harpist)},
        {rhythm(horns), sustain(falling)},
        {colour(celesta), accompany(falling, "6 4 5 3", {.centre = 72})}};
    const Section draining = {{lead(clarinet), melody("c5:2. a4 c5 f5:2 | e5 eb5 d5 db5 c5 b4", 3)},
                              {rhythm(strings), sustain(chords("F | Fdim", 3)).swelling(1, .4)}};
    // By now there is nobody left but the picture house's pianist.
    const Section arriving = {
        {rightHand,
         melody("d5+f5:1/2 a5:1/2 d5+f5:1/2 a5:1/2 c#5+e5:1/2 a5:1/2 c#5+e5:1/2 a5:1/2 | f d5+f5+d6:3! r", 2)},
        {leftHand, melody("bb2+bb3:2 a2+a3:2 | f d2+d3:3 r", 2)}};
    return played({tunnel, draining, arriving});
}

// Thirty beats, or 15 seconds. It starts on the piano alone, goes on to the music box, and has the
// band back for the growth and the close.
Clip epilogueMusic() {
    // The villain's tune is taken up an octave and played softer, then a run of four short notes
    // leads to the accent.
    const Section sulk = {{rightHand, villainStrain().tune.excerpt(0, 4).transposed(octave).louder(.7) +
                                          melody("r:2 a4:1/2 bb4:1/2 b4:1/2 c#5:1/2 f d5+d6:2.! r:2")},
                          {leftHand, melody("mp d2:2 f3+a3:2 a2:2 f3+a3:2 | bb2:2 a2:2 f d2+d3:2. r:2")}};
    const Section bounces = {{rightHand, melody("mp a6:1/2 f6:1/2 d6:1/2 a5:1/2 f5. r d5. a4. r:2")}};
    const Section shoot = {{musicBox, melody("c6 f6 a6:2 r:2", 3)}};
    const Harmony rising = chords("Bb Gb | Eb F7");
    const Section growth = {
        {lead(horns), melody("bb3:3 f4 gb4:3 bb4 | bb4:2 eb5:2 c5:2 a4:2").swelling(.8, 1.15)},
        {rhythm(strings), sustain(rising)},
        {counter(harp),
         accompany(rising, "B+1:2/3 2:2/3 3:2/3 4:2/3 5:2/3 6:2/3 B+2:2/3 3:2/3 4:2/3 5:2/3 6:2/3 7:2/3", harpist)}};
    const Phrase cadence = vizeruvoridTheme().closing.tune.excerpt(24, 4);
    return played({sulk, bounces, shoot, growth, marching({{lead(trumpet), cadence}}, chords("Cm F7")), lastChord()});
}

}  // namespace art::films
