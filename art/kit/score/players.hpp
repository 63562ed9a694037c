#pragma once

#include <string_view>

namespace art {

/// How an instrument's notes behave once begun.
enum class Tone {
    Struck,     ///< They die away by themselves.
    Sustained,  ///< Blown or bowed: the player shapes the long ones.
    Drum,
};

struct Instrument {
    std::string_view name;
    int program;  ///< In General MIDI, from 0.
    Tone tone;
    int lowest;
    int highest;
    double seat;        ///< From -1 (left) to 1 (right).
    double lag = 0;     ///< Seconds that a note takes to speak, and by which the player therefore leads the beat.
    double treble = 0;  ///< Decibels, to take the edge off a reedy sample.

    bool operator==(const Instrument&) const = default;
};

/// An instrument with a job in the band. The mix measures every player and sets it to its level, so balance does not
/// depend on how loud an instrument happens to be sampled.
struct Player {
    Instrument instrument;
    double level;  ///< In LU, against the lead.
    bool inSmallBand = true;

    /// Heard only in the restored recording.
    [[nodiscard]] constexpr Player extra() const { return {instrument, level, false}; }
    bool operator==(const Player&) const = default;
};

/// The jobs in a band, and its instruments: `band::lead(band::clarinet)`.
namespace band {

constexpr Player lead(Instrument instrument) {
    return {instrument, 0};
}
constexpr Player counter(Instrument instrument) {
    return {instrument, -6};
}
constexpr Player bass(Instrument instrument) {
    return {instrument, -5.5};
}
constexpr Player rhythm(Instrument instrument) {
    return {instrument, -7.5};
}
constexpr Player colour(Instrument instrument) {
    return {instrument, -11};
}
constexpr Player drums(Instrument instrument) {
    return {instrument, -14};
}

constexpr Instrument piano{"piano", 0, Tone::Struck, 21, 108, 0.1};
constexpr Instrument saloonPiano{"saloon piano", 3, Tone::Struck, 21, 108, 0};
constexpr Instrument celesta{"celesta", 8, Tone::Struck, 60, 108, 0.15};
constexpr Instrument glockenspiel{"glockenspiel", 9, Tone::Struck, 72, 108, 0.5};
constexpr Instrument vibraphone{"vibraphone", 11, Tone::Struck, 53, 89, 0.15};
constexpr Instrument accordion{"accordion", 21, Tone::Sustained, 53, 93, 0.15, 0.02, -4};
constexpr Instrument guitar{"guitar", 24, Tone::Struck, 40, 83, 0.55};
constexpr Instrument uprightBass{"upright bass", 32, Tone::Struck, 28, 60, 0.05, 0.01};
constexpr Instrument violin{"violin", 40, Tone::Sustained, 55, 96, -0.25, 0.03};
constexpr Instrument cello{"cello", 42, Tone::Sustained, 36, 76, 0.35, 0.07};
constexpr Instrument pizzicato{"pizzicato", 45, Tone::Struck, 28, 91, -0.3, 0.02};
constexpr Instrument harp{"harp", 46, Tone::Struck, 24, 103, -0.45};
constexpr Instrument timpani{"timpani", 47, Tone::Struck, 38, 57, -0.2};
constexpr Instrument strings{"strings", 48, Tone::Sustained, 28, 96, -0.1, 0.04};
constexpr Instrument trumpet{"trumpet", 56, Tone::Sustained, 54, 84, 0.15};
constexpr Instrument trombone{"trombone", 57, Tone::Sustained, 40, 72, -0.4, 0.025};
constexpr Instrument tuba{"tuba", 58, Tone::Sustained, 28, 58, 0.1, 0.02};
constexpr Instrument mutedTrumpet{"muted trumpet", 59, Tone::Sustained, 54, 82, 0.35, 0, -7};
constexpr Instrument horns{"horns", 60, Tone::Sustained, 41, 77, -0.5, 0.03};
constexpr Instrument bassoon{"bassoon", 70, Tone::Sustained, 34, 72, -0.15, 0.01};
constexpr Instrument clarinet{"clarinet", 71, Tone::Sustained, 50, 89, 0.2, 0.025, -6};
constexpr Instrument piccolo{"piccolo", 72, Tone::Sustained, 74, 106, -0.35, 0.02};
constexpr Instrument flute{"flute", 73, Tone::Sustained, 60, 96, -0.2, 0.02};
constexpr Instrument brushes{"brushes", 40, Tone::Drum, 27, 87, -0.3};
constexpr Instrument concertDrums{"concert drums", 48, Tone::Drum, 27, 87, 0.3};

}  // namespace band

}  // namespace art
