#pragma once

#include "items/pickup.hpp"
#include "props/treat_box.hpp"
#include "rooms/record_music.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// Pindrel's den under the house. It is dark until the chain is pulled; then there are a treat box, a portrait, a
/// mirror and a mustache. The story ends here, with the time machine parked in it.
class IntDogCave : public Room {
public:
    explicit IntDogCave(Game& shared);

private:
    void enter(SceneId from) override;
    void startAudio() override;
    void tapFloor(const Touch& touch, Point spot) override;

    void addMirror();
    void addLight();
    void addMustache();
    void showLight(bool isOn);

    void touchChain(const Touch& touch);
    Script goToChain(bool thenRattle);
    Script rattleChain();
    Script pullChain(bool turningOn);
    Script switchLight();
    Script lookAtBox(const Image& box);
    Script lookAtPortrait();
    Script lightsOut();

    RoomState::IntDogCave& cave_ = game.roomState.intDogCave;
    RecordMusic& music_ = add<RecordMusic>(game, recordInDogCave);
    TreatBox& treatBox_ = add<TreatBox>(game);
    Group& lit_ = ground.addGroup();  ///< All that is there only with the light on.
    Group& dark_ = ground.addGroup();
    Ref<Image> chain_;
    Ref<Image> litBulb_;
    Ref<Image> darkBulb_;
    Ref<Pickup> mustache_;
    Wait chainMove_;
};

}  // namespace pindrel
