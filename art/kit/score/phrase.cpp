/*
 * Makes changed copies of phrases, leaving the original as it was. Most variations alter the notes
 * one by one, while filling is built from `+` and excerpt.
 */
#include "kit/score/phrase.hpp"

#include <algorithm>
#include <cmath>

namespace art {

Phrase Phrase::transposed(int semitones) const {
    Phrase result = *this;
    for (Note& note : result.notes) note.pitch += semitones;
    return result;
}

Phrase Phrase::doubled(int semitones) const {
    Phrase result = transposed(semitones);
    result.notes.insert(result.notes.end(), notes.begin(), notes.end());
    return result;
}

Phrase Phrase::louder(double factor) const {
    // With both ends equal, the position of a note makes no difference.
    return swelling(factor, factor);
}

Phrase Phrase::capped(double force) const {
    Phrase result = *this;
    for (Note& note : result.notes) note.force = std::min(note.force, force);
    return result;
}

Phrase Phrase::swelling(double from, double to) const {
    Phrase result = *this;
    // Set by where the note starts: from 0.5 to 1 over 8 beats, a note at beat 4 gets 0.75.
    for (Note& note : result.notes) note.force *= std::lerp(from, to, note.start / beats);
    return result;
}

Phrase Phrase::excerpt(double from, double length) const {
    Phrase result{.beats = length};
    for (Note note : notes) {
        note.start -= from;
        // A note already sounding at `from` is left out, and one that starts inside keeps its full
        // length, even past the end.
        if (note.start > -beatTolerance && note.start < length - beatTolerance) result.notes.push_back(note);
    }
    return result;
}

// The phrase must last longer than 0 beats for the loop to end. To fill 20 beats, one of 8 grows
// to 24 and is cut.
Phrase Phrase::filling(double length) const {
    Phrase result = *this;
    while (result.beats < length) result = result + *this;
    return result.excerpt(0, length);
}

Phrase operator+(Phrase first, const Phrase& second) {
    for (Note note : second.notes) {
        note.start += first.beats;
        first.notes.push_back(note);
    }
    // Added last, as the loop uses the old length as its offset.
    first.beats += second.beats;
    return first;
}

}  // namespace art
