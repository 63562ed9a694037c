/*
 * Reads melodies and chords from text into pitches and beats, and checks what is refused and how a
 * score's level moves between sections. Written lengths are in half beats, while starts and
 * lengths in a phrase are in beats. A bar has four beats unless melody is told otherwise.
 */
#include "kit/score/score.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/score/accompaniment.hpp"
#include "kit/score/notation.hpp"

namespace art {
namespace {

std::vector<int> pitches(const Phrase& phrase) {
    std::vector<int> keys;
    for (const Note& note : phrase.notes) keys.push_back(note.pitch);
    return keys;
}

TEST(Score, ReadsFlatsTripletsChordsAndTiesOverTheBar) {
    // Each bar adds up to 6 half beats, which is 3 beats. The triplet takes 2 and the rest 2, so
    // the chord starts at beat 2. The tie carries it over the bar for 2 + 4 half beats, giving a
    // length of 3.
    const Phrase phrase = melody("b3:2/3 bb3:2/3 f#4:2/3 r:2 c4+e4:2 | -:4 r:2", 3);
    ASSERT_EQ(pitches(phrase), (std::vector{59, 58, 66, 60, 64}));
    EXPECT_NEAR(phrase.notes.back().start, 2, beatTolerance);
    EXPECT_EQ(phrase.notes.back().length, 3);
    // B plays the bass, 34 for Bb and 33 for the A after the slash. O gives the fifth, 41, under
    // the held Bb, but the root, 43, where G7 has just begun.
    EXPECT_EQ(pitches(accompany(chords("Bb | F/A G7"), "B:4 O:4")), (std::vector{34, 41, 33, 43}));
}

TEST(Score, RefusesSlipsOfThePen) {
    // In turn: a second bar that is too short, a bar that is too long, an unknown note, a note
    // without an octave, and a tie with nothing before it.
    for (const char* text : {"c4:8 | c4:7", "c4:9", "h4:8", "c:8", "-:8"}) {
        EXPECT_THROW((void)melody(text), std::invalid_argument) << text;
    }
    EXPECT_THROW((void)chords("Cmaj"), std::invalid_argument);

    Score score({.beatsPerMinute = 120});
    const Player flute = band::lead(band::flute);
    EXPECT_THROW(score.add({{flute, melody("c3:8")}}), std::invalid_argument);
    // The parts of one section must be equally long, and here one bar meets two.
    EXPECT_THROW(score.add({{flute, melody("c5:8")}, {flute, melody("e5:8 | e5:8")}}), std::invalid_argument);
}

TEST(Score, EasesFromEachSectionsLevelIntoTheNextOverTheBarBeforeIt) {
    // At 120 beats a minute, each two-bar section lasts 4 s, and its last bar 2 s.
    Score score({.beatsPerMinute = 120});
    const Player flute = band::lead(band::flute);
    score.add({{flute, melody("c5:8 | c5:8")}}, -4);
    score.add({{flute, melody("c5:8 | c5:8")}}, 2);
    for (const bool looping : {true, false}) {
        SCOPED_TRACE(looping ? "a loop" : "played once");
        EXPECT_DOUBLE_EQ(score.levelAt(0, looping), -4);
        EXPECT_DOUBLE_EQ(score.levelAt(1.9, looping), -4);
        // The ease runs from 2 s to 4 s, so 3 s lies midway between -4 and 2.
        EXPECT_NEAR(score.levelAt(3, looping), -1, 1e-9) << "halfway there";
        EXPECT_DOUBLE_EQ(score.levelAt(4, looping), 2);
        EXPECT_DOUBLE_EQ(score.levelAt(5.9, looping), 2);
    }
    // A loop comes round to its first section's level; a cue ends where it is.
    EXPECT_NEAR(score.levelAt(7, true), -1, 1e-9);
    // The loop lasts 8 s, so 9 s is 1 s into the second round.
    EXPECT_DOUBLE_EQ(score.levelAt(9, true), -4);
    EXPECT_DOUBLE_EQ(score.levelAt(7, false), 2);
    EXPECT_DOUBLE_EQ(score.levelAt(9, false), 2);
}

}  // namespace
}  // namespace art
