#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace art {

/// A chord and its place, in beats. Root and bass are in semitones above C.
struct Chord {
    double start;
    double length;
    int root;
    int bass;
    std::vector<int> intervals;  ///< Above the root: the third, the fifth, then any seventh or sixth, and ninth.

    [[nodiscard]] double end() const { return start + length; }
    [[nodiscard]] int fifth() const { return root + intervals[1]; }
    [[nodiscard]] bool holds(int key) const;
};

/// A run of chords, from which accompaniments are made.
struct Harmony {
    std::vector<Chord> chords;
    int beatsPerBar = 4;

    [[nodiscard]] double beats() const { return chords.back().end(); }
    [[nodiscard]] std::size_t indexAt(double beat) const;
    [[nodiscard]] Harmony transposed(int semitones) const;
};

[[nodiscard]] Harmony operator+(Harmony first, const Harmony& second);

/// Reads chord symbols such as "F6 | Gm7 C7 | F/A". The chords of a bar share it evenly.
[[nodiscard]] Harmony chords(std::string_view text, int beatsPerBar = 4);

/// The keys of one chord, from the lowest up.
using Voicing = std::vector<int>;

/// Each chord in close position about the key `centre`, in the inversion that moves the hand least.
[[nodiscard]] std::vector<Voicing> voiceLead(const Harmony& harmony, int centre);

/// The lowest key of that pitch class that is not below `floor`.
[[nodiscard]] int keyFrom(int floor, int pitchClass);

}  // namespace art
