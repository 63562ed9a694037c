/*
 * Reads music written as text into notes with times in beats. readRhythm splits the text into bars
 * and words, keeps the current dynamic and checks each bar, while append turns one word into a
 * step. Names stay as text until pitched looks them up, so melody and drumming share all the rest
 * and differ only in the lookup they pass. The small parsers split and takePitchClass also serve
 * chord symbols.
 */
#include "kit/score/notation.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

namespace art {

namespace {

constexpr double eighth = 0.5;
constexpr double graceLength = 0.12;
constexpr double graceForce = 0.8;
constexpr double accentForce = 1.18;
constexpr double shortShare = 0.55;  ///< How much of its written length a short note sounds.

const std::map<std::string, double> dynamics = {{"pp", 0.36}, {"p", 0.46}, {"mp", 0.56},
                                                {"mf", 0.65}, {"f", 0.75}, {"ff", 0.86}};

const std::map<std::string, int> drumKeys = {
    {"kick", 36},  {"rim", 37},   {"snare", 38}, {"slap", 39},   {"swirl", 40}, {"hat", 44},     {"ride", 51},
    {"crash", 57}, {"bongo", 60}, {"conga", 64}, {"shaker", 70}, {"block", 77}, {"triangle", 81}};

bool takeSuffix(std::string& word, char mark) {
    if (!word.ends_with(mark)) return false;
    word.pop_back();
    return true;
}

// Lengths are counted in eighths, so "3" is 1.5 beats and "2/3" is a third of a beat.
double beatsOf(const std::string& eighths) {
    const auto fraction = split(eighths, '/');
    return eighth * std::stod(fraction.at(0)) / (fraction.size() > 1 ? std::stod(fraction[1]) : 1);
}

void append(Rhythm& rhythm, std::string word, double force) {
    if (word.starts_with('^')) {
        // A grace note borrows its time from before the beat and does not move rhythm.beats, so it
        // adds nothing to the bar. One at the very start begins at -0.12.
        rhythm.steps.push_back({{word.substr(1)}, rhythm.beats - graceLength, graceLength, force * graceForce});
        return;
    }
    // The accent is taken off first, so it must be written last, as in "c5.!". The force is a
    // copy, and the next word is back at the current dynamic.
    if (takeSuffix(word, '!')) force *= accentForce;
    const double share = takeSuffix(word, '.') ? shortShare : 1;
    const auto fields = split(word, ':');
    const double length = fields.size() > 1 ? beatsOf(fields[1]) : eighth;
    if (fields.at(0) == "-") {
        if (rhythm.steps.empty()) throw std::invalid_argument("there is no note to hold on");
        // The last step may be in an earlier bar, so a note can be held across the bar line. After
        // a rest, this lengthens the rest.
        rhythm.steps.back().length += length * share;
    } else {
        rhythm.steps.push_back({fields[0] == "r" ? std::vector<std::string>{} : split(fields[0], '+'), rhythm.beats,
                                length * share, force});
    }
    // The full written length counts even for a short note: "c5." sounds for 0.275 beats but takes
    // up 0.5.
    rhythm.beats += length;
}

int noteKey(const std::string& name) {
    std::string_view rest = name;
    const int pitchClass = takePitchClass(rest);
    if (rest.size() != 1 || !std::isdigit(rest[0])) throw std::invalid_argument("no such note: " + name);
    // The octave is a single digit: c4 is 0 + 12 * 5 = 60, and bb4 is 10 + 60 = 70.
    return pitchClass + octave * (rest[0] - '0' + 1);
}

int drumKey(const std::string& name) {
    if (!drumKeys.contains(name)) throw std::invalid_argument("no such drum: " + name);
    return drumKeys.at(name);
}

Phrase pitched(const Rhythm& rhythm, int (*keyOf)(const std::string&)) {
    Phrase phrase{.beats = rhythm.beats};
    for (const Step& step : rhythm.steps) {
        // The names of a step become notes with the same start, length and force. A rest has no
        // names and adds no note, though its time is already in the beats.
        for (const auto& name : step.names) phrase.notes.push_back({step.start, step.length, keyOf(name), step.force});
    }
    return phrase;
}

}  // namespace

Rhythm readRhythm(std::string_view text, int beatsPerBar) {
    Rhythm rhythm;
    double force = dynamics.at("mf");
    for (const auto& bar : split(text, '|')) {
        const double barEnd = rhythm.beats + beatsPerBar;
        for (const auto& word : split(bar, ' ')) {
            // A dynamic takes no time and holds across bar lines until the next one.
            if (dynamics.contains(word)) {
                force = dynamics.at(word);
            } else {
                append(rhythm, word, force);
            }
        }
        if (std::abs(rhythm.beats - barEnd) > beatTolerance) {
            throw std::invalid_argument("this bar does not have " + std::to_string(beatsPerBar) + " beats: " + bar);
        }
        // Snapping to the exact bar line stops the rounding of triplets from adding up over many
        // bars.
        rhythm.beats = barEnd;
    }
    return rhythm;
}

Phrase melody(std::string_view text, int beatsPerBar) {
    return pitched(readRhythm(text, beatsPerBar), noteKey);
}

Phrase drumming(std::string_view text, int beatsPerBar) {
    return pitched(readRhythm(text, beatsPerBar), drumKey);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t from = 0; from < text.size();) {
        // Without another separator, find gives npos, and the piece runs to the end of the text.
        // Empty text gives no pieces at all.
        const std::size_t to = std::min(text.find(separator, from), text.size());
        if (to > from) pieces.emplace_back(text.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

int takePitchClass(std::string_view& text) {
    // A letter's place in this string is its distance above C, with the black keys as spaces: e is
    // 4, f is 5.
    constexpr std::string_view keyboard = "c d ef g a b";
    const auto key = text.empty() ? keyboard.npos : keyboard.find(static_cast<char>(std::tolower(text[0])));
    if (key == keyboard.npos) throw std::invalid_argument("no such note: " + std::string(text));
    text.remove_prefix(1);
    // One of 1, 0 or -1, whose size is also the number of characters to drop. "Cb" gives -1 and
    // "B#" gives 12, left unfolded so that cb4 lands on 59, just below c4.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(std::abs(accidental));
    return static_cast<int>(key) + accidental;
}

}  // namespace art
