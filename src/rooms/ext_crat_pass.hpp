#pragma once

#include "actors/giant_crat.hpp"
#include "props/party_sign.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// The way to the party. A giant crat sits in it, and moves only for a guest in mustache and bow tie.
class ExtCratPass : public Room {
public:
    explicit ExtCratPass(Game& shared);

private:
    void enter(SceneId from) override;
    void tapFloor(const Touch& touch, Point spot) override;

    /// Puts another actor in the crat's place.
    template <class Actor>
    Actor& cratBecomes(Point corner);
    /// Shows its still picture instead, between two actors.
    void cratFreezes(Point corner);
    void prefetchSheets(std::span<const char* const> stems);

    Script walkToCrat();
    Script readSign();
    Script refuse();
    Script letHimPass();

    bool& passageOpen_ = game.roomState.extCratPass.passageOpen;
    PartySign& sign_ = add<PartySign>(game);
    Ref<Rectangle> rightExit_;
    Group& cratLayer_ = ground.addGroup();
    Ref<Node> crat_;
    Owner upcomingSheets_{scheduler()};
    Wait refusal_;
};

}  // namespace pindrel
