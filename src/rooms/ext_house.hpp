#pragma once

#include "items/pickup.hpp"
#include "props/gum_boot.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// The house where it came down on the Moon, under a tall sky. A moon boot is stuck in gum on its right.
class ExtHouse : public Room {
public:
    explicit ExtHouse(Game& shared);

private:
    void enter(SceneId from) override;
    void tapFloor(const Touch& touch, Point spot) override;
    Script panDownFromTheSky();

    void addGumBoot();
    void addLoot();
    void touchGumBoot(const Touch& touch);
    void pull(double fingerY);
    Script goToBoot();
    Script rip();

    RoomState::ExtHouse& yard_ = game.roomState.extHouse;
    Ref<GumBoot> gumBoot_;
    Ref<Group> loot_;
    bool atBoot_ = false;
    int stretch_ = 1;      ///< The drawing that the pull has reached.
    double dragMark_ = 0;  ///< Where the finger was at the last change of it.
};

}  // namespace pindrel
