#pragma once

#include "quarnel/vesk_engine.hpp"
#include "sprites/sequences.hpp"

namespace pindrel {

/// What characters and animated props have in common: a sprite from one of the game's sheets that knows the size it
/// was made at, and can tie sounds to the entries of its sequences.
class SheetSprite : public Sprite {
public:
    SheetSprite(VeskEngine& game, std::string_view stem, std::vector<Sequence> sequences);

    const double halfWidth = width / 2;
    const double halfHeight = height / 2;

    /// Puts the top-left corner of its frame there.
    void placeCorner(Point corner) { moveTo(corner + Point{halfWidth, halfHeight}); }
    /// Sets a sequence and an entry of it, and plays on from there if asked to.
    void setAnim(std::string_view name, bool playing = false, int entry = 1);
    /// From now on, whenever playing shows that entry of that sequence, the sound cuts in on the channel.
    void cueSound(std::string name, int entry, Channel channel, std::string file, const PlayOptions& options = {});

protected:
    VeskEngine& game_;
};

}  // namespace pindrel
