#pragma once

#include "sprites/sheet_sprite.hpp"

/// Sprites that stand in for the hero in poses that his own sheets lack. A room hides him, plays one of these in his
/// place, and shows him again where it ends.
namespace pindrel {

/// In bed: "enter_bed", "breathe" and "wake".
class PindrelIntro : public SheetSprite {
public:
    explicit PindrelIntro(VeskEngine& game);

    /// Where the house and the menu put its top-left corner for him to sleep.
    static constexpr Point bedCorner{2692, 503};

    Wait wake();
};

/// Dropping into the 1902 cavern.
class PindrelLand : public SheetSprite {
public:
    explicit PindrelLand(VeskEngine& game);

    Wait fall() { return play("fall"); }
    Wait land() { return play("land"); }
};

/// Peering down from the rising pedestal.
class PindrelLookDown : public SheetSprite {
public:
    explicit PindrelLookDown(VeskEngine& game);

    Wait lookDown() { return play("look_down"); }
};

/// Sailing down into the crater: "float" and "land", with their sounds.
class PindrelParabootFloat : public SheetSprite {
public:
    explicit PindrelParabootFloat(VeskEngine& game);
};

/// Shaking off the disguise: "remove_disguise".
class PindrelShake : public SheetSprite {
public:
    explicit PindrelShake(VeskEngine& game);
};

/// His morning "stretch". Placed by the middle of its right edge.
class PindrelStretch : public SheetSprite {
public:
    explicit PindrelStretch(VeskEngine& game);
};

}  // namespace pindrel
