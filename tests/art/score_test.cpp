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
    const Phrase phrase = melody("b3:2/3 bb3:2/3 f#4:2/3 r:2 c4+e4:2 | -:4 r:2", 3);
    ASSERT_EQ(pitches(phrase), (std::vector{59, 58, 66, 60, 64}));
    EXPECT_NEAR(phrase.notes.back().start, 2, beatTolerance);
    EXPECT_EQ(phrase.notes.back().length, 3);
    EXPECT_EQ(pitches(accompany(chords("Bb | F/A G7"), "B:4 O:4")), (std::vector{34, 41, 33, 43}));
}

TEST(Score, RefusesSlipsOfThePen) {
    for (const char* text : {"c4:8 | c4:7", "c4:9", "h4:8", "c:8", "-:8"}) {
        EXPECT_THROW((void)melody(text), std::invalid_argument) << text;
    }
    EXPECT_THROW((void)chords("Cmaj"), std::invalid_argument);

    Score score({.beatsPerMinute = 120});
    const Player flute = band::lead(band::flute);
    EXPECT_THROW(score.add({{flute, melody("c3:8")}}), std::invalid_argument);
    EXPECT_THROW(score.add({{flute, melody("c5:8")}, {flute, melody("e5:8 | e5:8")}}), std::invalid_argument);
}

}  // namespace
}  // namespace art
