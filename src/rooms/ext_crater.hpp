#pragma once

#include "rooms/room.hpp"

namespace pindrel {

/// Where the house stood until the gift went off: a scorched hole that leads underground.
class ExtCrater : public Room {
public:
    explicit ExtCrater(Game& shared);

private:
    void enter(SceneId from) override;
    Script surveyTheDamage();
};

}  // namespace pindrel
