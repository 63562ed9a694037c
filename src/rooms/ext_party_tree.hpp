#pragma once

#include "actors/capsule_actor.hpp"
#include "actors/vizeruvorid_one_shots.hpp"
#include "props/gift.hpp"
#include "props/party_tree_doors.hpp"
#include "props/party_tree_panel.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// The clearing before the party tree. Its lift brings up first Vizeruvorid, who is not pleased, and then a gift. Once
/// that has gone off, the guests arrive.
class ExtPartyTree : public Room, public PartyTreePanel::Lift, public GiftHost {
public:
    explicit ExtPartyTree(Game& shared);

    void openPanel() override { openPanel_->isVisible = true; }
    void raiseVizeruvoridElevator(bool byGears) override;
    void raiseGiftElevator() override;
    void openGift() override { showGift(); }
    void houseDestroyed() override;

private:
    void enter(SceneId from) override;
    void tapFloor(const Touch& touch, Point spot) override;

    void addLift();
    void showGift();
    Script shakeOffDisguise();
    Script goToPanel(bool thenOpen);
    Script meetVizeruvorid(bool byGears);
    Script sendLiftDown();
    Script fetchGift();

    // In ext_party_tree_landing.cpp
    void awaitGuests();
    Capsule& addCapsule(std::size_t index);
    Script landFirstCapsule();
    Script landTheRest();

    RoomState::ExtPartyTree& tree_ = game.roomState.extPartyTree;
    const bool& houseDestroyed_ = game.roomState.extHouse.houseDestroyed;
    PartyTreePanel& panel_ = add<PartyTreePanel>(game, *this);
    Ref<Image> closedGift_;
    Ref<Image> openedGift_;
    Ref<VizeruvoridTake> vizeruvorid_;
    Ref<PartyTreeDoors> doors_;
    Ref<Image> openPanel_;
    Ref<Group> backCapsules_;
    bool atGift_ = false;
};

}  // namespace pindrel
