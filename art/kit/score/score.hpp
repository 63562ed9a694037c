#pragma once

#include <vector>

#include "kit/score/phrase.hpp"
#include "kit/score/players.hpp"

namespace art {

/// How written beats become time.
struct Feel {
    double beatsPerMinute;
    int beatsPerBar = 4;
    double swing = 0.5;  ///< The first eighth's share of a beat: 0.5 is straight, 0.67 a triplet lilt.
    double rubato = 0;   ///< How far the tempo presses on in the middle of every four bars, and eases at their ends.
};

struct Part {
    Player player;
    Phrase phrase;
};

/// A piece of music, laid out section by section. It refuses what a band could not play.
class Score {
public:
    explicit Score(Feel feel) : feel_(feel) {}

    /// Appends a section whose parts start together. It lasts as long as its first part; the others may be shorter.
    /// `decibels` is how loud the whole band plays it against the other sections: below 0 for a quiet verse, above for
    /// a full return. Throws std::invalid_argument for a part that is longer, or a note outside its instrument's range.
    void add(const std::vector<Part>& section, double decibels = 0);

    [[nodiscard]] const Feel& feel() const { return feel_; }
    /// All that each player plays.
    [[nodiscard]] const std::vector<Part>& parts() const { return parts_; }
    [[nodiscard]] double secondsAt(double beat) const;
    [[nodiscard]] double seconds() const { return secondsAt(nextBeat_); }
    /// The band's level at a time, in decibels: each section's own, eased into over the bar that leads up to it. A
    /// loop eases back into its first section over its last bar. Past the end, the level stays where it ended.
    [[nodiscard]] double levelAt(double seconds, bool looping) const;

private:
    struct Section {
        double beat;
        double decibels;
    };

    Phrase& phraseOf(const Player& player);

    Feel feel_;
    std::vector<Part> parts_;
    std::vector<Section> sections_;
    double nextBeat_ = 0;
};

}  // namespace art
