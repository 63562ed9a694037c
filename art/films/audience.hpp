#pragma once

#include "kit/film/film.hpp"

/// The lecture's audience, as it looks and sounds from the stage.
namespace art::films {

enum class Mood { Outraged, Tickled, Awed };

/// The stalls, and the magic lantern behind them.
class Audience {
public:
    Audience();
    /// They are taken by the mood, one after another, in the first half second.
    [[nodiscard]] Shot react(Mood mood, double seconds) const;

private:
    Canvas backWall_;
};

Clip murmur(double seconds);
Clip applause(double seconds);

}  // namespace art::films
