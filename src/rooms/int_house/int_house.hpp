#pragma once

#include "actors/vizeruvorid_actor.hpp"
#include "props/record.hpp"
#include "props/uninvite.hpp"
#include "rooms/int_house/dresser.hpp"
#include "rooms/record_music.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// Pindrel's house, five screens long: dresser, record player, bed, hall and front door. The game starts here, with
/// Vizeruvorid waiting in the hall, and the ending passes through.
class IntHouse : public Room, public UninviteHost {
public:
    IntHouse(Game& shared, const SceneParams& params);

    void checkForCutScene() override;

private:
    void enter(SceneId from) override;
    void startAudio() override;
    void tapFloor(const Touch& touch, Point spot) override;

    void addRecordPlayer();
    Script turnRecord(Record& record, const Rectangle& hotspot);

    void addVizeruvorid();
    void stopAtVizeruvorid();
    void tapVizeruvorid();
    Script takeEnvelope();

    void addFrontDoor();
    Script goOut();

    // In int_house_story.cpp
    Script wakeOnTheMoon();
    Script settleOntoTheMoon(Node& bedroomSky);
    Script sleepThroughTheNight();

    RoomState::IntHouse& house_ = game.roomState.intHouse;
    const bool isNewGame_;
    RecordMusic& music_ = add<RecordMusic>(game, recordInHouse);
    Dresser& dresser_ = ground.add<Dresser>(game, ground);
    Group& bed_ = ground.addGroup();
    Ref<Vizeruvorid> vizeruvorid_;
    Wait stopWatcher_;
    bool atVizeruvorid_ = false;
    bool cutScene_ = false;
};

inline constexpr std::string_view houseAmbience = "audio/sfx/Ambience-Int_House.wav";

}  // namespace pindrel
