/*
 * Joins sections into one long phrase per player, and turns beats into seconds and seconds into a
 * level. Adding a section moves the end of the piece forward, and that end is where the next
 * section starts. The level is looked up through the same beat-to-time curve as the notes, so its
 * changes follow swing and rubato too.
 */
#include "kit/score/score.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr double secondsPerMinute = 60;
constexpr int barsPerBreath = 4;

void checkPlayable(const Part& part, double sectionBeats) {
    const Instrument& instrument = part.player.instrument;
    const std::string name(instrument.name);
    if (part.phrase.beats > sectionBeats + beatTolerance) {
        throw std::invalid_argument("the " + name + " plays on past the end of its section");
    }
    for (const Note& note : part.phrase.notes) {
        if (note.pitch < instrument.lowest || note.pitch > instrument.highest) {
            throw std::invalid_argument("the " + name + " cannot reach key " + std::to_string(note.pitch));
        }
    }
}

}  // namespace

void Score::add(const std::vector<Part>& section, double decibels) {
    // An empty section throws here, before the score has changed.
    const double beats = section.at(0).phrase.beats;
    sections_.push_back({nextBeat_, decibels});
    for (const Part& part : section) {
        checkPlayable(part, beats);
        Phrase& whole = phraseOf(part.player);
        // Stretches the player's phrase to the start of this section, so that one who sat out
        // earlier sections does not come in too soon.
        whole.beats = nextBeat_;
        whole = whole + part.phrase;
    }
    nextBeat_ += beats;
}

double Score::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    const double eighths = 2 * (beat - whole);
    // With a swing of 0.67, beat 2.5 moves to 2.67 and beat 2.25 to 2.335. Whole beats stay where
    // they are.
    const double swung = whole + (eighths < 1 ? eighths * feel_.swing : std::lerp(feel_.swing, 1.0, eighths - 1));
    const double radiansPerBeat = 2 * std::numbers::pi / (barsPerBreath * feel_.beatsPerBar);
    // The sine is zero at both ends of a four-bar breath, so rubato adds no length: in 4/4 at 120
    // beats a minute, beat 16 falls at 8 s with or without it.
    const double breathed = swung + feel_.rubato * std::sin(swung * radiansPerBeat) / radiansPerBeat;
    return breathed * secondsPerMinute / feel_.beatsPerMinute;
}

double Score::levelAt(double seconds, bool looping) const {
    if (sections_.empty()) return 0;
    const double first = sections_.front().decibels;
    if (seconds >= this->seconds()) return looping ? first : sections_.back().decibels;
    // The first section starts at 0 s, so for a time from 0 on the search never stops at it, and
    // there is a section before the one found.
    const auto next =
        std::ranges::find_if(sections_, [&](const Section& section) { return secondsAt(section.beat) > seconds; });
    const double now = std::prev(next)->decibels;
    const bool inLast = next == sections_.end();
    const double nextBeat = inLast ? nextBeat_ : next->beat;
    const double coming = inLast ? (looping ? first : now) : next->decibels;
    const double easeFrom = secondsAt(std::max(0.0, nextBeat - feel_.beatsPerBar));
    const double easeTo = secondsAt(nextBeat);
    if (seconds < easeFrom) return now;
    const double share = (seconds - easeFrom) / (easeTo - easeFrom);
    // Half a cosine leaves and arrives without a jolt: halfway from 0 to -6 dB it gives -3.
    return std::lerp(now, coming, (1 - std::cos(std::numbers::pi * share)) / 2);
}

Phrase& Score::phraseOf(const Player& player) {
    // The reference holds until another new player makes the list grow, so use it before the next
    // call.
    const auto found = std::ranges::find(parts_, player, &Part::player);
    return found != parts_.end() ? found->phrase : parts_.emplace_back(Part{player, {}}).phrase;
}

}  // namespace art
