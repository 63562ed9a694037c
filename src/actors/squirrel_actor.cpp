/*
 * Hops a squirrel over a given distance: move() sets up the gait, the base class runs the hops,
 * and onHopEntry() adds the rise and fall.
 */
#include "actors/squirrel_actor.hpp"

#include <cmath>

namespace pindrel {

Squirrel::Squirrel(VeskEngine& game, Channel channel)
    : Hopper(game, "S-Anim-All", {looping("hop", "1-8x2"), once("rest", "1")}), sfxChannel_(channel) {
    anchor = {1, 0.5};
}

Script Squirrel::move(double targetX, SquirrelHop style) {
    if (isHopping()) rest();
    jumpHeight_ = style.jumpHeight;
    setSequence("hop");
    const Gait gait{
        .channel = sfxChannel_, .stride = style.hopDistance, .hopTime = 550ms, .soundEntry = 14, .fades = style.leaves};
    // The distance has no sign; the direction comes from the stride alone.
    co_await hop(std::abs(targetX - x), gait);
    rest();
    if (style.leaves) remove();
}

void Squirrel::onHopEntry(int entry) {
    // Six entries up, and four longer ones down again.
    constexpr int firstRising = 7;
    constexpr int firstFalling = 13;
    // With a jump height of -6, entries 7-12 rise 6 x 6 = 36 and entries 13-16 fall 4 x 9 = 36, so
    // a full hop ends at the height where it began.
    if (entry >= firstRising) y += entry < firstFalling ? jumpHeight_ : -1.5 * jumpHeight_;
}

}  // namespace pindrel
