/*
 * Turns a written part into the timed gestures of a player. interpret converts beats to seconds
 * and adds the small unevenness of timing and force, freeKeys then shortens notes whose key is
 * needed again, and perform writes out presses, releases and breath before sorting them by time.
 * freeKeys has to come before the gestures are made, since they copy each note's end. All chance
 * comes from one generator seeded from the part, so the order of its draws matters too.
 */
#include "kit/score/performance.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace art {

namespace {

constexpr int strongest = 127;
constexpr double timingSlack = 0.011;  ///< Seconds, either way.
constexpr double chordRoll = 0.005;    ///< Seconds from one note of a chord to the next.
constexpr double forceSlack = 0.06;
constexpr double forcePerSemitone = 0.006;
constexpr double restrikeGap = 0.03;  ///< Seconds for which a key is let go before it is played again.
constexpr double plainBreath = 108;
constexpr double shortestSwell = 0.55;  ///< Seconds.

/// A note in seconds, as played.
struct Played {
    double start;
    double end;
    int key;
    int strength;
};

/// Between -1 and 1, mostly near 0. The standard distributions differ from one library to the next.
double wobble(std::minstd_rand& random) {
    // Drawn in a statement of its own, because the order of two calls within one expression is not
    // fixed and could flip the sign.
    const double first = static_cast<double>(random());
    return (first - static_cast<double>(random())) / std::minstd_rand::max();
}

double stress(double beat, const Feel& feel) {
    // The tolerance is added first so that a beat a hair short of the bar line counts as on it. In
    // 4/4, beat 4 gives 1.05, beat 5 gives 1 and beat 5.5 gives 0.95.
    const double inBar = std::fmod(beat + beatTolerance, feel.beatsPerBar);
    if (inBar < 2 * beatTolerance) return 1.05;
    return std::fmod(inBar, 1) < 2 * beatTolerance ? 1 : 0.95;
}

std::vector<Played> interpret(const Score& score, const Part& part) {
    std::vector<Note> notes = part.phrase.notes;
    // Notes that start together are put lowest first, so a chord rolls upwards.
    std::ranges::stable_sort(notes, {}, [](const Note& note) { return std::pair(note.start, note.pitch); });
    double middle = 0;
    for (const Note& note : notes) middle += note.pitch / static_cast<double>(notes.size());
    // A drum's pitch only selects the drum, so it must not affect the force.
    const double lean = part.player.instrument.tone == Tone::Drum ? 0 : forcePerSemitone;

    std::minstd_rand random(notes.size() * strongest + part.player.instrument.program + 1);
    std::vector<Played> played;
    double offGrid = 0;
    for (std::size_t index = 0; index < notes.size(); ++index) {
        const Note& note = notes[index];
        const bool inChord = index > 0 && note.start - notes[index - 1].start < beatTolerance;
        // Only the first note of a chord draws a new offset; the others follow it 5 ms apart, or
        // the roll would be scrambled.
        offGrid = inChord ? offGrid + chordRoll : timingSlack * wobble(random);
        // Without the wobble, force 0.65 on a downbeat, 10 semitones above the part's mean, is
        // 0.65 * 1.05 * 1.06, a strength of 91.
        const double force = note.force * stress(note.start, score.feel()) *
                             (1 + lean * (note.pitch - middle) + forceSlack * wobble(random));
        // A slow instrument starts early by its lag so as to speak on time, though not before the
        // score begins.
        const double start = std::max(0.0, score.secondsAt(note.start) + offGrid - part.player.instrument.lag);
        played.push_back({start, std::max(start + restrikeGap, score.secondsAt(note.start + note.length)), note.pitch,
                          std::clamp(static_cast<int>(force * strongest), 1, strongest)});
    }
    return played;
}

/// Ends each note before its key is played again, or its release would cut the new one off.
void freeKeys(std::vector<Played>& notes) {
    for (auto note = notes.begin(); note != notes.end(); ++note) {
        const auto again = std::ranges::find(note + 1, notes.end(), note->key, &Played::key);
        // Struck at 1.0 and again at 1.5 seconds, a key is let go by 1.47. If the gap is shorter
        // than restrikeGap, the end stops at the note's own start.
        if (again != notes.end()) note->end = std::max(note->start, std::min(note->end, again->start - restrikeGap));
    }
}

/// A long note grows, then tapers into the next.
void shapeBreath(std::vector<Gesture>& gestures, double start, double end) {
    constexpr int steps = 32;
    constexpr double growth = 14;
    constexpr double taper = 14;
    const int count = end - start < shortestSwell ? 1 : steps;
    for (int step = 0; step < count; ++step) {
        const double along = step / static_cast<double>(steps);
        // From 108 this rises to 118 halfway and falls to 96 at the last step. A short note gets
        // only the first value, which resets the breath.
        const double breath = plainBreath + growth * std::sin(along * std::numbers::pi) - taper * along * along;
        gestures.push_back({std::lerp(start, end, along), Gesture::Kind::Breath, 0, static_cast<int>(breath)});
    }
}

}  // namespace

std::vector<Gesture> perform(const Score& score, const Part& part) {
    std::vector<Played> notes = interpret(score, part);
    freeKeys(notes);
    std::vector<Gesture> gestures;
    for (std::size_t index = 0; index < notes.size(); ++index) {
        const Played& note = notes[index];
        gestures.push_back({note.start, Gesture::Kind::Press, note.key, note.strength});
        gestures.push_back({note.end, Gesture::Kind::Release, note.key, 0});
        if (part.player.instrument.tone == Tone::Sustained) {
            // Breath belongs to the player and not to a key, so one note's curve stops where the
            // next begins. In a chord, only the last note has room to swell.
            const double next = index + 1 < notes.size() ? notes[index + 1].start : note.end;
            shapeBreath(gestures, note.start, std::min(note.end, next));
        }
    }
    // Stable, so that a note squeezed to no length still has its press before its release.
    std::ranges::stable_sort(gestures, {}, &Gesture::time);
    return gestures;
}

}  // namespace art
