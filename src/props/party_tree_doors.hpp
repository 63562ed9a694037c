#pragma once

#include "sprites/sheet_sprite.hpp"

namespace pindrel {

/// The doors of the party tree's lift. They are hidden while they stand open.
class PartyTreeDoors : public SheetSprite {
public:
    explicit PartyTreeDoors(VeskEngine& game);

    [[nodiscard]] bool areOpen() const { return areOpen_; }
    /// Opens them if they are shut, and shuts them if they are open.
    Script activate();
    /// Without a movement or a sound.
    void showOpen();

private:
    bool areOpen_ = false;
};

}  // namespace pindrel
