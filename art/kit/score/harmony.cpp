/*
 * Turns chord symbols into timed chords and picks the keys to play for them. The function chords
 * splits the text into bars and symbols, and readChord finds each root, bass and quality.
 * voiceLead then tries several positions of each chord and keeps the one that awkwardness rates
 * lowest against the chord before. Pitch classes may lie outside 0 to 11 along the way, as keyFrom
 * folds them into an octave.
 */
#include "kit/score/harmony.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "kit/score/notation.hpp"

namespace art {

namespace {

// The root is left out, and the fifth must stay second, where Chord::fifth looks for it.
const std::map<std::string, std::vector<int>> qualities = {
    {"", {4, 7}},         {"m", {3, 7}},      {"aug", {4, 8}},       {"6", {4, 7, 9}},
    {"m6", {3, 7, 9}},    {"7", {4, 7, 10}},  {"m7", {3, 7, 10}},    {"maj7", {4, 7, 11}},
    {"m7b5", {3, 6, 10}}, {"dim", {3, 6, 9}}, {"9", {4, 7, 10, 14}}, {"7sus", {5, 7, 10}}};

Chord readChord(const std::string& symbol, double start, double length) {
    const auto halves = split(symbol, '/');
    std::string_view quality = halves.at(0);
    const int root = takePitchClass(quality);
    const auto found = qualities.find(std::string(quality));
    if (found == qualities.end()) throw std::invalid_argument("no such chord: " + symbol);
    // Without a slash this is the same piece as the first, so the bass is the root. "F/A" gives
    // root 5 and bass 9.
    std::string_view bass = halves.back();
    return {start, length, root, takePitchClass(bass), found->second};
}

/// The chord with its lowest note at or just above `floor`. A ninth chord leaves its root to the bass.
Voicing closePosition(const Chord& chord, int floor) {
    Voicing keys;
    for (int interval : chord.intervals) keys.push_back(keyFrom(floor, chord.root + interval));
    // Triads and sevenths get their root here. C7 from floor 51 becomes 52, 55, 58, 60.
    if (keys.size() < 4) keys.push_back(keyFrom(floor, chord.root));
    std::ranges::sort(keys);
    return keys;
}

double awkwardness(const Voicing& voicing, const Voicing& previous, int centre) {
    constexpr double semitonePenalty = 12;
    // Twice the distance of the voicing's middle from the centre, weighted: 52 to 60 about 60 is 8
    // off, and costs 6.
    double cost = std::abs(voicing.front() + voicing.back() - 2 * centre) * 0.75;
    for (std::size_t voice = 0; voice < voicing.size(); ++voice) {
        if (voice > 0 && voicing[voice] - voicing[voice - 1] == 1) cost += semitonePenalty;
        const auto distance = [&](int key) { return std::abs(key - voicing[voice]); };
        // Each voice is measured to the nearest key of the chord before, so the two may differ in
        // size. The first chord has nothing to be near.
        if (!previous.empty()) cost += distance(std::ranges::min(previous, {}, distance));
    }
    return cost;
}

}  // namespace

bool Chord::holds(int key) const {
    const int above = keyFrom(0, key - root);
    return above == 0 || std::ranges::count(intervals, above) > 0;
}

// A beat on the join of two chords belongs to the later one, and a beat past the end to the last.
std::size_t Harmony::indexAt(double beat) const {
    std::size_t index = 0;
    while (index + 1 < chords.size() && chords[index].end() < beat + beatTolerance) ++index;
    return index;
}

Harmony Harmony::transposed(int semitones) const {
    Harmony result = *this;
    for (Chord& chord : result.chords) {
        chord.root += semitones;
        chord.bass += semitones;
    }
    return result;
}

Harmony operator+(Harmony first, const Harmony& second) {
    // Taken before the loop, since beats() reads the last chord and would grow with each one
    // added. The first harmony must therefore hold a chord.
    const double offset = first.beats();
    for (Chord chord : second.chords) {
        chord.start += offset;
        first.chords.push_back(chord);
    }
    return first;
}

Harmony chords(std::string_view text, int beatsPerBar) {
    Harmony harmony{.beatsPerBar = beatsPerBar};
    double beat = 0;
    for (const auto& bar : split(text, '|')) {
        const auto symbols = split(bar, ' ');
        for (const auto& symbol : symbols) {
            // In 4/4, "F6 | Gm7 C7" gives F6 beats 0 to 4, Gm7 4 to 6 and C7 6 to 8.
            harmony.chords.push_back(readChord(symbol, beat, beatsPerBar / static_cast<double>(symbols.size())));
            beat = harmony.chords.back().end();
        }
    }
    return harmony;
}

std::vector<Voicing> voiceLead(const Harmony& harmony, int centre) {
    std::vector<Voicing> voicings;
    Voicing previous;
    for (const Chord& chord : harmony.chords) {
        std::vector<Voicing> inversions;
        for (int floor = centre - 9; floor < centre - 1; ++floor) inversions.push_back(closePosition(chord, floor));
        // The old `previous` is replaced only after all eight candidates have been compared with
        // it. On a tie the lowest floor wins.
        previous =
            std::ranges::min(inversions, {}, [&](const Voicing& keys) { return awkwardness(keys, previous, centre); });
        voicings.push_back(previous);
    }
    return voicings;
}

int keyFrom(int floor, int pitchClass) {
    // The remainder of a negative number is negative in C++, hence the second step: from floor 33,
    // pitch class 0 gives -9, then 3, so key 36.
    return floor + ((pitchClass - floor) % octave + octave) % octave;
}

}  // namespace art
