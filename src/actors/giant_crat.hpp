#pragma once

#include "sprites/sheet_sprite.hpp"

/// The giant crat's drawings are so large that each of its three doings is an actor with sheets of its own, which the
/// pass swaps for one another.
namespace pindrel {

/// Sits, and blinks every five seconds.
class GiantCrat : public SheetSprite {
public:
    explicit GiantCrat(VeskEngine& game);

    static constexpr std::array sheets{"C-Anim-Blink_01", "C-Anim-Blink_02"};

private:
    Script keepWatch();
};

/// Leans in to look the hero over, and shakes its head.
class GiantCratNo : public SheetSprite {
public:
    explicit GiantCratNo(VeskEngine& game);

    static constexpr std::array sheets{"C-Anim-No_01", "C-Anim-No_02"};

    /// Done just before the head shake would begin.
    Wait investigate();
    /// The look and the shake.
    Script shakeHead();
};

/// Gets up, shuffles aside and sits down again.
class GiantCratWalk : public SheetSprite {
public:
    explicit GiantCratWalk(VeskEngine& game);

    static constexpr std::array sheets{"C-Anim-Walk_01", "C-Anim-Walk_02"};

    /// Done as it is seated again, with its top-left corner there.
    Script move(Point corner);
};

}  // namespace pindrel
