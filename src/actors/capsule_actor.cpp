/*
 * Builds the capsule from one sheet sprite in a group and ties its sounds and its passenger to
 * entries of the sequences that play. Changing a frame list therefore shifts the entry numbers
 * used below. Both ways of opening start their sequence first, then add a hidden squirrel that is
 * shown at a given entry.
 */
#include "actors/capsule_actor.hpp"

#include "actors/pindrel_actor.hpp"

namespace pindrel {

namespace {

constexpr Ms landingTime = 3550ms;
constexpr double distantScale = 0.88;
constexpr Colour distantTint = Colour::grey(0.922);
constexpr double insideLift = 1850;

std::vector<Sequence> capsuleSequences() {
    return {
        once("landing", "1x100 2-4x2 5x10 6-10x2"),
        once("open", "11-20x2 21x10 23x2 25x2 27x2"),
        once("open_blink", "11-20x2 21x10 22x2 24x2 22x2 26x2 23x2 25x2 27x2"),
        once("closed", "27"),
    };
}

}  // namespace

Capsule::Capsule(VeskEngine& game, const Plan& plan)
    : Group(game.engine.context),
      game_(game),
      plan_(plan),
      sprite_(add<SheetSprite>(game, "Capsule-Anim", capsuleSequences())) {
    moveTo(plan.corner + Point{sprite_.halfWidth, sprite_.halfHeight});
    dress(sprite_);
    sprite_.setSequence("closed");

    const Channel channel = plan.sfxChannel;
    sprite_.cueSound("landing", 108, channel, hopSound);
    if (!plan.capsuleSound) return;
    sprite_.cueSound("landing", 117, channel, "audio/sfx/Ext_Party_Tree-Parachute_Suck.wav");
    // Counting each xN as N entries, frame 23 of "open" first shows at entry 20 + 10 + 1 = 31.
    for (const auto& [opening, closingEntry] : {std::pair{"open", 31}, std::pair{"open_blink", 38}}) {
        sprite_.cueSound(opening, 1, channel, "audio/sfx/Ext_Party_Tree-Capsule_Opening.wav");
        sprite_.cueSound(opening, closingEntry, channel, "audio/sfx/Ext_Party_Tree-Capsule_Closing.wav");
    }
}

void Capsule::dress(Figure& figure) const {
    if (!plan_.isDistant) return;
    figure.setScale(distantScale);
    figure.colour = distantTint;
}

void Capsule::land(double top) {
    // Where it stands when called is taken as the ground, so y must be read before it is
    // overwritten.
    const double ground = y;
    y = top + sprite_.halfHeight;
    sprite_.play("landing");
    to({.y = ground}, landingTime);
}

Squirrel& Capsule::addSquirrel(int shownAt) {
    constexpr int jumpsOutAt = 20;
    auto& squirrel = hidden(add<Squirrel>(game_, plan_.sfxChannel));
    // dress scales the figures but not this group, so the distant offset is scaled by hand: 156 x
    // 0.88 is about 137, and 109 x 0.88 about 96.
    squirrel.moveTo(plan_.isDistant ? Point{137, 96} : Point{156, 109});
    dress(squirrel);
    when(sprite_.reaches(jumpsOutAt), [this] { game_.audio.play(plan_.sfxChannel, hopSound); });
    squirrel.when(sprite_.reaches(shownAt), [&squirrel] { squirrel.isVisible = true; });
    return squirrel;
}

Script Capsule::open() {
    const Wait opening = sprite_.play("open");
    Squirrel& squirrel = addSquirrel(30);
    // Awaited only after addSquirrel, whose cues at entries 20 and 30 fall within this sequence.
    co_await opening;
    squirrel.move(insideLift - x, {.leaves = true});
}

Ref<Squirrel> Capsule::openBlink() {
    sprite_.play("open_blink");
    return addSquirrel(36);
}

}  // namespace pindrel
