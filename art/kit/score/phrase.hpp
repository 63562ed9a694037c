#pragma once

#include <vector>

namespace art {

/// Times are in beats (quarter notes); pitches are MIDI keys, middle C being 60.
struct Note {
    double start;
    double length;
    int pitch;
    double force;  ///< From 0 to 1.
};

/// A stretch of music for one player. Phrases are values: a variation is a changed copy, and `+` plays one after
/// another.
struct Phrase {
    std::vector<Note> notes;
    double beats = 0;

    [[nodiscard]] Phrase transposed(int semitones) const;
    /// With every note also played that many semitones away.
    [[nodiscard]] Phrase doubled(int semitones) const;
    [[nodiscard]] Phrase louder(double factor) const;
    /// With no note played harder than `force`: its accents smoothed away, for an instrument whose top would shriek.
    [[nodiscard]] Phrase capped(double force) const;
    /// Growing steadily from the one share of its force to the other.
    [[nodiscard]] Phrase swelling(double from, double to) const;
    /// The notes that start in that span of beats.
    [[nodiscard]] Phrase excerpt(double from, double length) const;
    /// Repeated, or cut short, to last that many beats.
    [[nodiscard]] Phrase filling(double length) const;
};

[[nodiscard]] Phrase operator+(Phrase first, const Phrase& second);

constexpr int octave = 12;
/// Times closer than this, in beats, are the same time. Triplets do not add up exactly.
constexpr double beatTolerance = 1e-6;

}  // namespace art
