/*
 * Turns a harmony into notes for the left hand, for held chords or for a walking bass. The chords
 * are voiced once for the whole harmony, and the voicings are then looked up by chord index. Bass
 * notes are worked out chord by chord, looking ahead to the next chord so that the line leads into
 * it and the last chord leads round to the first.
 */
#include "kit/score/accompaniment.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/score/notation.hpp"

namespace art {

namespace {

/// The fifth under a root, or the root under anything else.
int otherBass(const Chord& chord, int lowest) {
    return keyFrom(lowest, chord.bass == chord.root ? chord.fifth() : chord.root);
}

/// The note of the chord that is nearest to `key`, among those not below `lowest` and not `taken`.
int chordNoteNear(const Chord& chord, int key, int lowest, std::initializer_list<int> taken) {
    // Tries key, key - 1, key + 1, key - 2 and so on, so the lower of two equally near notes wins.
    // `taken` bars exact keys, not their octaves. The chord must hold some allowed note, or the
    // search does not end.
    for (int tries = 0;; ++tries) {
        const int candidate = key + (tries % 2 == 0 ? tries / 2 : -(tries + 1) / 2);
        if (candidate >= lowest && chord.holds(candidate) && std::ranges::count(taken, candidate) == 0)
            return candidate;
    }
}

/// The note of a chord that best leads from its own bass to the next one's. The last chord leads back to the first.
int approach(const Harmony& harmony, std::size_t index, int lowest) {
    const Chord& chord = harmony.chords[index];
    const int target = keyFrom(lowest, harmony.chords[(index + 1) % harmony.chords.size()].bass);
    // The target and the chord's own bass are barred, so the note moves instead of repeating
    // either. It may lie up to two keys under the usual lowest.
    return chordNoteNear(chord, target, lowest - 2, {target, keyFrom(lowest, chord.bass)});
}

Voicing keysFor(const std::string& name, const Harmony& harmony, double beat, const Voicing& voicing, int lowest) {
    const std::size_t index = harmony.indexAt(beat);
    const Chord& chord = harmony.chords[index];
    // O plays the bass where the chord starts and the other bass later on, hence the test with a
    // tolerance for rounded beats.
    const bool isNew = std::abs(beat - chord.start) < beatTolerance;
    if (name == "C") return voicing;
    if (name == "B" || (name == "O" && isNew)) return {keyFrom(lowest, chord.bass)};
    if (name == "O") return {otherBass(chord, lowest)};
    if (name == "A") return {approach(harmony, index, lowest)};
    if (name.size() != 1 || name[0] < '1' || name[0] > '9') throw std::invalid_argument("no such figure: " + name);
    // Digits count up through the voicing and carry on an octave higher: with three voices, 5 is
    // the second voice one octave up. The voicing must not be empty.
    const auto [octaves, voice] = std::div(name[0] - '1', static_cast<int>(voicing.size()));
    return {voicing[voice] + octave * octaves};
}

}  // namespace

Phrase accompany(const Harmony& harmony, std::string_view pattern, const Hands& hands) {
    const Rhythm rhythm = readRhythm(pattern, harmony.beatsPerBar);
    const auto voicings = voiceLead(harmony, hands.centre);
    Phrase phrase{.beats = harmony.beats()};
    // Repeats the pattern until the harmony ends, so `rhythm.beats` must be above 0. The last
    // round may be cut short.
    for (double offset = 0; offset < phrase.beats; offset += rhythm.beats) {
        for (const Step& step : rhythm.steps) {
            const double start = offset + step.start;
            // Gives up the rest of the round, which relies on steps being in order of their start.
            if (start >= phrase.beats) break;
            // Looked up for each step, as the chord can change in the middle of the pattern.
            const std::size_t index = harmony.indexAt(start);
            const double room = harmony.chords[index].end() - start;
            // Notes stop with their chord: one of length 1 starting half a beat before the change
            // gets .5. With the pedal down they ring right up to the change.
            const double length = hands.pedal ? room : std::min(step.length, room);
            for (const auto& name : step.names) {
                for (int key : keysFor(name, harmony, start, voicings[index], hands.lowestBass)) {
                    phrase.notes.push_back({start, length, key, step.force});
                }
            }
        }
    }
    return phrase;
}

Phrase sustain(const Harmony& harmony, int centre) {
    constexpr double force = 0.5;
    const auto voicings = voiceLead(harmony, centre);
    Phrase phrase{.beats = harmony.beats()};
    for (std::size_t index = 0; index < voicings.size(); ++index) {
        const Chord& chord = harmony.chords[index];
        for (int key : voicings[index]) {
            // Looks for the same key still sounding when this chord starts, so a note shared by
            // two chords of 4 beats is held for 8 instead of struck again. The tolerance lets
            // notes that just touch count as joined.
            const auto held = std::ranges::find_if(phrase.notes, [&](const Note& note) {
                return note.pitch == key && note.start + note.length > chord.start - beatTolerance;
            });
            if (held != phrase.notes.end()) {
                held->length += chord.length;
            } else {
                phrase.notes.push_back({chord.start, chord.length, key, force});
            }
        }
    }
    return phrase;
}

Phrase walkingBass(const Harmony& harmony) {
    constexpr double force = 0.65;
    constexpr double length = 0.9;
    const int lowest = Hands{}.lowestBass;
    Phrase phrase{.beats = harmony.beats()};
    for (std::size_t index = 0; index < harmony.chords.size(); ++index) {
        const Chord& chord = harmony.chords[index];
        const int bass = keyFrom(lowest, chord.bass);
        const int lead = approach(harmony, index, lowest);
        // Steps up from the bass, or down if the lead lies more than 4 keys below it, though never
        // under the lowest key.
        const int second = chordNoteNear(chord, bass + (lead < bass - 4 ? -2 : 3), lowest, {bass});
        // Aims midway between its neighbours: second 40 and lead 43 look around 42.
        const int third = chordNoteNear(chord, (second + lead + 1) / 2, lowest, {bass, second, lead});

        const int path[] = {bass, second, third};
        const int count = static_cast<int>(chord.length);
        for (int beat = 0; beat < count; ++beat) {
            // The lead takes the last beat, so 4 beats play bass, second, third and lead, and 2
            // play bass and lead. A chord of one beat keeps its bass.
            const bool last = beat > 0 && beat == count - 1;
            phrase.notes.push_back({chord.start + beat, length, last ? lead : path[beat], force});
        }
    }
    return phrase;
}

}  // namespace art
